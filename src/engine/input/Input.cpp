/*
 * Answers game code's input queries by forwarding them to the current world's input system. Each
 * call goes through read, which looks the system up afresh, so nothing here outlives a change of
 * world. Raw keys, mouse and touches come from the system's devices, while axes, buttons and the
 * back key are answered by the system itself.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

const InputSystem* active() {
    World* w = World::currentOrNull();
    return w ? InputSystem::of(*w) : nullptr;
}

// R appears only as the return type, so the caller must name it; without a system the result is
// R{}, such as 0, false or an empty list.
template <typename R, typename F>
R read(F f) {
    const InputSystem* s = active();
    return s ? f(*s) : R{};
}

}  // namespace

float Input::getAxis(std::string_view n) {
    return read<float>([n](const InputSystem& s) { return s.axis(n); });
}
bool Input::getButton(std::string_view n) {
    return read<bool>([n](const InputSystem& s) { return s.button(n); });
}
bool Input::getButtonDown(std::string_view n) {
    return read<bool>([n](const InputSystem& s) { return s.buttonDown(n); });
}
bool Input::getButtonUp(std::string_view n) {
    return read<bool>([n](const InputSystem& s) { return s.buttonUp(n); });
}
bool Input::getKey(std::string_view k) {
    return read<bool>([k](const InputSystem& s) { return s.devices().keyHeld(k); });
}
bool Input::getKeyDown(std::string_view k) {
    return read<bool>([k](const InputSystem& s) { return s.devices().keyPressed(k); });
}
bool Input::getKeyUp(std::string_view k) {
    return read<bool>([k](const InputSystem& s) { return s.devices().keyReleased(k); });
}
std::vector<std::string> Input::keysPressed() {
    return read<std::vector<std::string>>([](const InputSystem& s) {
        const auto& keys = s.devices().pressedKeys();
        // The copy stays valid after the next beginFrame clears the set; its order is the set's
        // sorted one, not the order of pressing.
        return std::vector<std::string>(keys.begin(), keys.end());
    });
}
bool Input::backHeld() {
    return read<bool>([](const InputSystem& s) { return s.backHeld(); });
}
bool Input::backPressed() {
    return read<bool>([](const InputSystem& s) { return s.backPressed(); });
}
Vec2 Input::mousePosition() {
    return read<Vec2>([](const InputSystem& s) { return s.devices().mousePosition(); });
}
std::vector<Touch> Input::touches() {
    return read<std::vector<Touch>>([](const InputSystem& s) { return s.devices().touches(); });
}

}  // namespace engine
