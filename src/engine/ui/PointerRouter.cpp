/*
 * Ties each pointer to the widget it was pressed on and sends its later events there, wherever it
 * moves. A press creates a capture, moves update it and may start a drag, and the release removes
 * it. Before handling new events, route() releases captures whose widget was hidden or disabled.
 * Callbacks may destroy a widget, so the target is checked again before further calls.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

#include <glm/geometric.hpp>

namespace engine {

PointerTarget* PointerRouter::holder(int pointerId) const {
    auto it = captures_.find(pointerId);
    return it == captures_.end() ? nullptr : it->second.target.get();
}

void PointerRouter::finish(Capture& c, bool releasedOver) {
    PointerTarget* t = c.target.get();
    if (!t) return;
    t->pointerUp(c.event, releasedOver);
    // The drag ends after the pointer-up, and only if that call left the target alive.
    if (c.event.dragging && c.target) c.target->endDrag(c.event);
}

// A widget hidden or disabled while it holds a pointer gets its release now, as if the finger had
// slid off; otherwise a fire button hidden mid-press would stay pressed.
void PointerRouter::releaseLost() {
    for (auto it = captures_.begin(); it != captures_.end();) {
        PointerTarget* t = it->second.target.get();
        if (t && !t->isActiveAndEnabled()) {
            finish(it->second, false);
            it = captures_.erase(it);
        } else {
            ++it;
        }
    }
}

void PointerRouter::route(World& world, UiTree& tree, const std::vector<PointerInput>& events,
                          float dragThreshold) {
    pressesOnWidgets_.clear();
    releaseLost();
    for (const PointerInput& in : events) {
        switch (in.phase) {
            case PointerInput::Phase::Down:
                down(world, tree, in);
                break;
            case PointerInput::Phase::Move:
                move(in, dragThreshold);
                break;
            case PointerInput::Phase::Up:
                up(world, tree, in);
                break;
        }
    }
}

void PointerRouter::down(World& world, UiTree& tree, const PointerInput& in) {
    // A second Down with no Up between them first releases the old widget as not over, so its
    // press is closed before a new one starts.
    if (auto old = captures_.find(in.pointerId); old != captures_.end()) {
        finish(old->second, false);
        captures_.erase(old);
    }
    Capture c;
    c.event.pointerId = in.pointerId;
    c.event.position = in.position;
    c.event.pressPosition = in.position;
    c.event.mouse = in.mouse;
    const int hit = tree.hitIndex(world, in.position);
    if (hit >= 0) {
        // Recorded even when no handler is found below, since a graphic that only blocks still
        // takes the press.
        pressesOnWidgets_.push_back(in);
        c.target.reset(UiTree::handlerFor(tree.nodes()[hit].rect->transform()));
    }
    Capture& stored = captures_[in.pointerId] = c;
    if (PointerTarget* t = stored.target.get()) t->pointerDown(stored.event);
}

void PointerRouter::move(const PointerInput& in, float dragThreshold) {
    auto it = captures_.find(in.pointerId);
    if (it == captures_.end()) return;
    Capture& c = it->second;
    c.event.delta = in.position - c.event.position;
    c.event.position = in.position;
    PointerTarget* t = c.target.get();
    if (!t) return;
    t->pointerMove(c.event);
    if (c.target && t->wantsDrag()) {
        // With a threshold of 10, a press at (0, 0) and moves to (6, 0) and (12, 0) start the drag
        // on the second move; drag() follows at once with a delta of 6, not 12.
        if (!c.event.dragging && glm::distance(c.event.position, c.event.pressPosition) >= dragThreshold) {
            c.event.dragging = true;
            t->beginDrag(c.event);
        }
        if (c.event.dragging && c.target) t->drag(c.event);
    }
}

void PointerRouter::up(World& world, UiTree& tree, const PointerInput& in) {
    auto it = captures_.find(in.pointerId);
    if (it == captures_.end()) return;
    Capture c = it->second;
    // Removed before the callbacks, so holder() no longer reports this pointer while they run;
    // finish() works on the copy.
    captures_.erase(it);
    c.event.delta = in.position - c.event.position;
    c.event.position = in.position;
    PointerTarget* t = c.target.get();
    if (!t) return;
    // Compares handlers rather than graphics, so a release over a label inside a button can still
    // count as over that button.
    bool over = tree.handlerAt(world, in.position) == t;
    finish(c, over);
}

}  // namespace engine
