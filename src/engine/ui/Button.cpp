/*
 * Turns pointer events into press, release and click notifications, each going to the call list
 * first and then to the signal. pointers_ ties each release to its own press.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {

const std::string& Button::tag() const {
    return gameObject().tag();
}

void Button::click() {
    if (!clickable()) return;
    onClick.invoke();
    clicked.emit(*this);
}

void Button::pointerDown(const PointerEvent& e) {
    if (!clickable()) return;
    pointers_.insert(e.pointerId);
    onPointerDown.invoke();
    pressed.emit(*this);
}

void Button::pointerUp(const PointerEvent& e, bool releasedOver) {
    // clickable is not checked here, so a button disabled while held still sends its release;
    // click then ignores it.
    if (pointers_.erase(e.pointerId) == 0) return;
    onPointerUp.invoke();
    released.emit(*this);
    if (releasedOver) click();
}

void Button::reflect(Reflection<Button>& r) {
    r.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("onPointerDown", &Button::onPointerDown)
        .field("onPointerUp", &Button::onPointerUp)
        .method("SetInteractable", &Button::setInteractable)
        .method("Click", &Button::click);
}

}  // namespace engine
