#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/UiRect.h"

#include <array>

namespace engine {

template <typename T>
class Reflection;
class Canvas;

// What a rect's anchors are fractions of: its parent's rect, the screen's safe area (for controls
// that hug the edges, kept clear of rounded corners and camera cut-outs), or the whole screen.
enum class RectFit { None, SafeArea, Screen };
RIDGELINE_ENUM_NAMES(RectFit, {"None", 0}, {"SafeArea", 1}, {"Screen", 2})

// The rectangle of a widget inside its parent's rectangle. Anchors are fractions of the parent rect,
// the pivot a fraction of this rect; anchoredPosition places the pivot relative to the anchors, in
// canvas units. Scale and rotation come from the object's Transform.
//
// Layout writes the Transform's local x/y (the pivot relative to the parent's pivot), so that
// world space under a canvas is screen pixels. Moving the Transform between layouts (a tween, code)
// is folded into anchoredPosition at the next layout, so both ways of moving a widget work. Before
// the first layout anchoredPosition alone decides, which keeps copies and loaded scenes exact.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0};
    RectFit fit = RectFit::None;

    // This rect in its own local space (pivot at the origin), canvas units.
    UiRect rect() const;
    Vec2 size() const { return rect().size(); }
    float width() const { return rect().width(); }
    float height() const { return rect().height(); }
    // Sets sizeDelta so that the rect has this size with the current anchors.
    void setSize(Vec2 size);
    // Stretches over the whole parent rect.
    void fillParent();

    // Corners in screen pixels (origin bottom-left, y up): bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> screenCorners();
    // The screen-pixel bounds of the corners.
    UiRect screenRect();
    Vec2 localToScreen(Vec2 local);
    Vec2 screenToLocal(Vec2 screen);
    bool containsScreenPoint(Vec2 screen);

    // The canvas this widget is drawn on, or null outside any canvas.
    Canvas* canvas() const;

    // Lays out every ancestor, then this rect; on-demand queries above call it.
    void refreshLayout();
    // This rect only, inside a parent rect already laid out; the UI system's pass goes top-down.
    void layoutIn(const UiRect& parent);
    UiRect rectIn(const UiRect& parent) const;
    // Called by the canvas after it placed its object.
    void syncFromCanvas();

    static void reflect(Reflection<RectTransform>& r);

private:
    UiRect parentRect() const;
    // The safe area or the screen, in the parent's local space.
    UiRect fittedInParent() const;
    void absorbTransformMove();

    Vec2 writtenLocal_{0};
    bool laidOut_ = false;
};

}  // namespace engine
