/*
 * Passes the base class's drag notifications on as static events and decides when the mouse fires.
 * The press and the release share shotOnPress_, so one click gives at most one shot.
 */
#include "game/world/look/VeshFPSTouchesHandler.h"

#include "engine/input/Input.h"

namespace game {

void VeshFPSTouchesHandler::pointerDown(const engine::PointerEvent& e) {
    engine::DragArea::pointerDown(e);
    shotOnPress_ = e.mouse && engine::Input::getButton("Mouse Look");
    if (shotOnPress_) onMouseShotEvent.raise(e.position);
}

void VeshFPSTouchesHandler::pointerUp(const engine::PointerEvent& e, bool releasedOver) {
    engine::DragArea::pointerUp(e, releasedOver);
    // The release fires when it is over the surface, ends no drag and the press has not fired
    // already; a finger fails the first test.
    if (e.mouse && releasedOver && !e.dragging && !shotOnPress_) onMouseShotEvent.raise(e.position);
    // Cleared after the test above, which still needs to know what the press did.
    shotOnPress_ = false;
}

void VeshFPSTouchesHandler::beginDrag(const engine::PointerEvent& e) {
    engine::DragArea::beginDrag(e);
    // The drag starts where the finger went down, so the distance under the drag threshold still turns.
    onTouchBeginEvent.raise(e.pressPosition);
}

void VeshFPSTouchesHandler::drag(const engine::PointerEvent& e) {
    engine::DragArea::drag(e);
    onTouchMovEvent.raise(e.position);
}

void VeshFPSTouchesHandler::endDrag(const engine::PointerEvent& e) {
    engine::DragArea::endDrag(e);
    onTouchEndEvent.raise(e.position);
}

void VeshFPSTouchesHandler::reflect(engine::Reflection<VeshFPSTouchesHandler>& r) {
    r.field("fingerID", &VeshFPSTouchesHandler::fingerID).base<engine::DragArea>();
}

RIDGELINE_COMPONENT(VeshFPSTouchesHandler, "VeshFPSTouchesHandler");

}  // namespace game
