/*
 * Builds each kind of event from a default InputEvent, filling just the fields that kind uses.
 * Names are stored as given; DeviceState::apply() folds their case.
 */
#include "engine/input/InputEvent.h"

namespace engine {

InputEvent InputEvent::key(std::string name, bool down) {
    InputEvent e;
    e.kind = down ? Kind::KeyDown : Kind::KeyUp;
    e.name = std::move(name);
    return e;
}

InputEvent InputEvent::mouseMove(Vec2 position, Vec2 delta) {
    InputEvent e;
    e.kind = Kind::MouseMove;
    e.position = position;
    e.delta = delta;
    return e;
}

InputEvent InputEvent::wheel(float notches) {
    InputEvent e;
    e.kind = Kind::Wheel;
    e.value = notches;
    return e;
}

InputEvent InputEvent::padAxis(std::string name, float value) {
    InputEvent e;
    e.kind = Kind::PadAxis;
    e.name = std::move(name);
    e.value = value;
    return e;
}

// The kind is not checked, so callers must pass TouchDown, TouchMove or TouchUp.
InputEvent InputEvent::touch(Kind kind, int finger, Vec2 position) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = position;
    return e;
}

}  // namespace engine
