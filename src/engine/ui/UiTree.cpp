/*
 * Flattens the canvases' widget hierarchies into one list in drawing order and answers pointer
 * hits from it. A build walks each canvas from its root, handing every child its parent's rect and
 * matrix, and appends a node per widget that has a rect. Hit tests read that list backwards, then
 * climb the live hierarchy from the widget hit to find its handler.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {

void UiTree::build(World& world) {
    nodes_.clear();
    for (Canvas* canvas : Canvas::ordered(world)) {
        canvas->applyLayout();
        Transform& t = canvas->transform();
        Mat4 parent = t.parent() ? t.parent()->localToWorldMatrix() : Mat4(1);
        Vec2 size = canvas->size();
        // The canvas rect is centred on its origin: a size of 800 by 600 runs from (-400, -300) to
        // (400, 300).
        visit(t, parent, {-0.5f * size, 0.5f * size}, canvas);
    }
    dirty_ = false;
}

// Rects are worked out top-down, each from its parent's, so a pass costs one step per widget.
void UiTree::visit(Transform& t, const Mat4& parentToScreen, const UiRect& parentRect, Canvas* canvas) {
    GameObject& go = t.gameObject();
    // Returning here skips the whole subtree, so children of a hidden or dying object get no node
    // either.
    if (!go.activeInHierarchy() || go.destroyQueued()) return;
    UiParts parts = UiParts::of(go);
    bool canvasRoot = parts.canvas == canvas;
    UiRect local = parentRect;
    if (parts.rect) {
        if (canvasRoot) {
            local = parts.rect->rect();
        } else {
            parts.rect->layoutIn(parentRect);
            local = parts.rect->rectIn(parentRect);
        }
    } else if (!canvasRoot) {
        // A plain object between widgets gives its children an empty rect at its own origin to be
        // laid out in.
        local = {};
    }
    Mat4 toScreen = parentToScreen * t.localMatrix();
    if (parts.rect) {
        UiNode n;
        n.rect = parts.rect;
        n.canvas = canvas;
        n.graphic = parts.graphic;
        n.target = parts.target;
        n.localRect = local;
        n.toScreen = toScreen;
        const Vec2 corner[4] = {local.min, {local.min.x, local.max.y}, local.max, {local.max.x, local.min.y}};
        for (int i = 0; i < 4; ++i) n.corners[i] = Vec2(toScreen * Vec4(corner[i], 0, 1));
        // Starting from a real corner matters: a default rect would stretch the bounds to the
        // screen origin.
        n.screenRect = {n.corners[0], n.corners[0]};
        for (const Vec2& c : n.corners) {
            n.screenRect.min = glm::min(n.screenRect.min, c);
            n.screenRect.max = glm::max(n.screenRect.max, c);
        }
        n.hittable = n.target || (n.graphic && n.graphic->raycastTarget);
        nodes_.push_back(n);
    }
    for (Transform* child : t.children()) visit(*child, toScreen, local, canvas);
}

// A handler earlier in the same routing pass may have hidden or disabled a widget; widgets it shows
// catch pointers from the next frame's layout on.
bool UiTree::stillCatches(const UiNode& n) {
    if (!n.rect->gameObject().activeInHierarchy()) return false;
    if (n.target && n.target->enabled()) return true;
    return n.graphic && n.graphic->enabled() && n.graphic->raycastTarget;
}

int UiTree::hitIndex(World& world, Vec2 screen) {
    if (dirty_) build(world);
    // Later nodes draw on top, so the first match from the end is the topmost widget.
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        const UiNode& n = nodes_[i];
        if (!n.hittable || !n.screenRect.contains(screen) || !stillCatches(n)) continue;
        // The bounds test settles unrotated widgets; a rotated one is tested in its own space.
        Vec2 local(glm::inverse(n.toScreen) * Vec4(screen, 0, 1));
        // A 100 by 100 square turned 45 degrees has bounds about 141 wide, and a press near a
        // corner of those bounds fails here.
        if (n.localRect.contains(local)) return i;
    }
    return -1;
}

PointerTarget* UiTree::handlerFor(Transform& start) {
    for (Transform* t = &start; t; t = t->parent()) {
        GameObject& go = t->gameObject();
        UiParts parts = UiParts::of(go);
        if (parts.target) return parts.target;
        // The root canvas's own target has been tried by now; the search does not go above it.
        if (parts.canvas && parts.canvas->isRootCanvas()) break;
    }
    return nullptr;
}

PointerTarget* UiTree::handlerAt(World& world, Vec2 screen) {
    int i = hitIndex(world, screen);
    return i < 0 ? nullptr : handlerFor(nodes_[i].rect->transform());
}

}  // namespace engine
