#pragma once

#include "engine/ui/UiNode.h"

#include <vector>

namespace engine {

class World;
class Transform;

// The laid-out widgets of every canvas of a world, bottom first: canvases by sortOrder then
// hierarchy, and within a canvas parents before children and earlier siblings before later ones.
class UiTree {
public:
    void build(World& world);
    // The next hit test rebuilds first.
    void invalidate() { dirty_ = true; }

    const std::vector<UiNode>& nodes() const { return nodes_; }

    // The topmost widget that catches pointers at this screen point, or -1.
    int hitIndex(World& world, Vec2 screen);
    // The handler a press at this point goes to: the nearest enabled one at or above the topmost
    // widget hit. Null when nothing is hit or the hit widget has no handler (it blocks).
    PointerTarget* handlerAt(World& world, Vec2 screen);

    static PointerTarget* handlerFor(Transform& start);

private:
    static bool stillCatches(const UiNode& n);
    void visit(Transform& t, const Mat4& parentToScreen, const UiRect& parentRect, Canvas* canvas);

    std::vector<UiNode> nodes_;
    bool dirty_ = true;
};

}  // namespace engine
