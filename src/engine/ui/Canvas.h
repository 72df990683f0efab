#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

template <typename T>
class Reflection;
class World;

// Expand scales the reference resolution to the largest size that fits in the screen's safe area,
// so a layout made for the reference fits on every shape and the canvas grows on the long side.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };
RIDGELINE_ENUM_NAMES(CanvasScaleMode, {"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"Expand", 2})

// A screen-space layer of widgets drawn over the 3D view. Its object is placed so that world units
// under it are screen pixels: position at the screen point of its pivot, scale = scaleFactor().
// Higher sortOrder draws on top; equal orders follow the hierarchy.
class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    // 0 follows the width, 1 the height, in between blends them on a log scale.
    float matchWidthOrHeight = 0;
    float constantScale = 1;
    int sortOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas rect in canvas units: the screen size divided by scaleFactor().
    Vec2 size() const;
    // False for a canvas nested in another one: that one is laid out as a plain element.
    bool isRootCanvas() const;
    // Places the canvas object over the screen; the UI system does this before every layout pass.
    void applyLayout();

    void onEnable() override;
    void onDisable() override;

    // Enabled root canvases of a world, by sortOrder then hierarchy order (bottom first).
    static std::vector<Canvas*> ordered(const World& world);

    static void reflect(Reflection<Canvas>& r);
};

}  // namespace engine
