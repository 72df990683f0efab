/*
 * Runs the base drag handling first and then raises a static event, so listeners need no reference
 * to the area that was dragged.
 */
#include "game/world/weapon/TouchesHandler.h"

namespace game {

void TouchesHandler::beginDrag(const engine::PointerEvent& e) {
    engine::DragArea::beginDrag(e);
    THonDragBegin.raise(e);
}

void TouchesHandler::drag(const engine::PointerEvent& e) {
    engine::DragArea::drag(e);
    THonDrag.raise(e);
}

void TouchesHandler::reflect(engine::Reflection<TouchesHandler>& r) {
    r.base<engine::DragArea>();
}

RIDGELINE_COMPONENT(TouchesHandler, "TouchesHandler");

}  // namespace game
