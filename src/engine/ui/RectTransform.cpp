/*
 * Turns anchors, pivot and size into a rectangle in local space and a pivot position written to
 * the Transform. Sizes are pulled from the parent chain on demand, while positions are written by
 * layoutIn, which needs the parent's size and place settled first. The screen queries therefore
 * run refreshLayout before they use the Transform. The last position layout wrote is remembered,
 * so a later difference shows that something else moved the widget.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

Canvas* rootCanvasOn(const GameObject& go) {
    Canvas* c = go.getComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

}  // namespace

UiRect RectTransform::fittedInParent() const {
    UiRect screen = fit == RectFit::SafeArea ? Screen::safeArea() : UiRect{Vec2(0), Screen::size()};
    Transform* p = transform().parent();
    if (!p) return screen;
    Vec3 a = p->inverseTransformPoint(Vec3(screen.min, 0));
    Vec3 b = p->inverseTransformPoint(Vec3(screen.max, 0));
    // A flipped or half-turned parent swaps the two corners, so min and max are sorted again on
    // each axis.
    return {glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
}

UiRect RectTransform::rectIn(const UiRect& parentRect) const {
    const UiRect parent = fit == RectFit::None ? parentRect : fittedInParent();
    // With a parent 800 wide, anchors 0.25 to 0.75 and sizeDelta 20, the width is 400 + 20 = 420,
    // and a pivot of 0.5 puts it from -210 to 210.
    Vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    Vec2 min = -pivot * size;
    return {min, min + size};
}

UiRect RectTransform::rect() const {
    // A root canvas takes its size from the Canvas; its anchors, sizeDelta and fit play no part
    // here.
    if (Canvas* c = rootCanvasOn(gameObject())) {
        Vec2 size = c->size();
        return {-pivot * size, (Vec2(1) - pivot) * size};
    }
    return rectIn(parentRect());
}

UiRect RectTransform::parentRect() const {
    Transform* p = transform().parent();
    if (!p) return {};
    if (auto* r = p->gameObject().getComponent<RectTransform>()) return r->rect();
    if (Canvas* c = rootCanvasOn(p->gameObject())) {
        Vec2 s = c->size();
        // A root canvas without a RectTransform counts as having its pivot in the centre.
        return {-0.5f * s, 0.5f * s};
    }
    return {};
}

void RectTransform::setSize(Vec2 size) {
    const UiRect base = fit == RectFit::None ? parentRect() : fittedInParent();
    // The inverse of rectIn: in a parent 800 wide with anchors 0 to 1, asking for 780 stores -20.
    // When the anchors coincide, sizeDelta is the size itself.
    sizeDelta = size - base.size() * (anchorMax - anchorMin);
}

void RectTransform::fillParent() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    sizeDelta = Vec2(0);
    anchoredPosition = Vec2(0);
}

void RectTransform::absorbTransformMove() {
    Vec2 now(transform().localPosition());
    // If layout wrote x 100 and a tween moved it to 130, anchoredPosition gains 30, so the coming
    // layout keeps the move instead of undoing it.
    if (laidOut_ && now != writtenLocal_) anchoredPosition += now - writtenLocal_;
}

void RectTransform::layoutIn(const UiRect& parentRect) {
    absorbTransformMove();
    const UiRect parent = fit == RectFit::None ? parentRect : fittedInParent();
    // The pivot also picks the point between the anchors: 0.25 and 0.75 with pivot 0.5 give the
    // middle of the parent.
    Vec2 anchorPoint = parent.min + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    Vec2 local = anchorPoint + anchoredPosition;
    writtenLocal_ = local;
    laidOut_ = true;
    transform().setLocalPosition(Vec3(local, transform().localPosition().z));
}

void RectTransform::syncFromCanvas() {
    // Taking the canvas's placement as layout's own keeps the next absorbTransformMove from adding
    // it to anchoredPosition.
    writtenLocal_ = Vec2(transform().localPosition());
    laidOut_ = true;
}

void RectTransform::refreshLayout() {
    Transform* p = transform().parent();
    if (p) {
        // The climb goes on only through parents that have a RectTransform, and each is laid out
        // before its child.
        if (auto* r = p->gameObject().getComponent<RectTransform>()) {
            r->refreshLayout();
        } else if (Canvas* c = rootCanvasOn(p->gameObject())) {
            c->applyLayout();
        }
    }
    if (Canvas* c = rootCanvasOn(gameObject())) {
        c->applyLayout();
    } else {
        layoutIn(parentRect());
    }
}

Vec2 RectTransform::localToScreen(Vec2 local) {
    refreshLayout();
    return Vec2(transform().transformPoint(Vec3(local, 0)));
}

Vec2 RectTransform::screenToLocal(Vec2 screen) {
    refreshLayout();
    return Vec2(transform().inverseTransformPoint(Vec3(screen, transform().position().z)));
}

std::array<Vec2, 4> RectTransform::screenCorners() {
    refreshLayout();
    UiRect r = rect();
    const Transform& t = transform();
    auto at = [&t](float x, float y) { return Vec2(t.transformPoint(Vec3(x, y, 0))); };
    return {at(r.min.x, r.min.y), at(r.min.x, r.max.y), at(r.max.x, r.max.y), at(r.max.x, r.min.y)};
}

UiRect RectTransform::screenRect() {
    auto c = screenCorners();
    UiRect b{c[0], c[0]};
    for (const Vec2& p : c) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

bool RectTransform::containsScreenPoint(Vec2 screen) {
    // Testing in local space follows the widget's rotation, where the bounds from screenRect would
    // also take in the empty corners.
    return rect().contains(screenToLocal(screen));
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        // The loop does not stop at the first match, so with nested canvases the outermost one
        // wins.
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) found = c;
    }
    return found;
}

void RectTransform::reflect(Reflection<RectTransform>& r) {
    r.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("fit", &RectTransform::fit);
}

}  // namespace engine
