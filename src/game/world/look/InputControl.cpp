/*
 * Gathers keyboard, mouse, pad and on-screen buttons into plain flags and axes once per frame.
 * On-screen buttons and the mouse shot event arrive through callbacks that only store a flag, and
 * update merges these with the polled input. Most buttons are read through the kButtons table,
 * while movement, fire, reload, zoom and the pad's cross are handled in update itself. Nothing but
 * fireHold is refreshed while the player is missing or restarting.
 */
#include "game/world/look/InputControl.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/world/look/VeshFPSTouchesHandler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

using engine::Input;

namespace {

// Held is true for as long as the button is down; the other two are true only on the frame of the
// change.
enum class Edge { Held, Pressed, Released };

// Ties a button name to the flag it fills. A name may appear several times with different edges,
// as "Use" does with three.
struct NamedButton {
    const char* name;
    bool InputControl::*flag;
    Edge edge;
};

// The buttons read as they are; "Fire", "Reload" and the four movement buttons have rules of their own.
constexpr NamedButton kButtons[] = {
    {"Fire Mode", &InputControl::fireModePress, Edge::Pressed},
    {"Jump", &InputControl::jumpHold, Edge::Held},
    {"Jump", &InputControl::jumpPress, Edge::Pressed},
    {"Crouch", &InputControl::crouchHold, Edge::Held},
    {"Prone", &InputControl::proneHold, Edge::Held},
    {"Sprint", &InputControl::sprintHold, Edge::Held},
    {"Lean Left", &InputControl::leanLeftHold, Edge::Held},
    {"Lean Right", &InputControl::leanRightHold, Edge::Held},
    {"Use", &InputControl::useHold, Edge::Held},
    {"Use", &InputControl::usePress, Edge::Pressed},
    {"Use", &InputControl::usePressUp, Edge::Released},
    {"Toggle Camera", &InputControl::toggleCameraHold, Edge::Held},
    {"Toggle Camera", &InputControl::toggleCameraDown, Edge::Pressed},
    {"Throw Grenade", &InputControl::grenadeHold, Edge::Held},
    {"Toggle Deadzone Aiming", &InputControl::deadzonePress, Edge::Pressed},
    {"Melee Attack", &InputControl::meleePress, Edge::Pressed},
    {"Toggle Flashlight", &InputControl::flashlightPress, Edge::Pressed},
    {"Holster Weapon", &InputControl::holsterPress, Edge::Pressed},
    {"Drop Weapon", &InputControl::dropPress, Edge::Pressed},
    {"Bullet Time", &InputControl::bulletTimePress, Edge::Pressed},
    {"Help", &InputControl::helpPress, Edge::Pressed},
    {"Main Menu", &InputControl::menuPress, Edge::Pressed},
    {"Pause", &InputControl::pausePress, Edge::Pressed},
    {"Select Next Weapon", &InputControl::selectNextPress, Edge::Pressed},
    {"Select Previous Weapon", &InputControl::selectPrevPress, Edge::Pressed},
    {"Select Next Grenade", &InputControl::selectGrenPress, Edge::Pressed},
    {"Select Weapon 1", &InputControl::selectWeap1Press, Edge::Pressed},
    {"Select Weapon 2", &InputControl::selectWeap2Press, Edge::Pressed},
    {"Select Weapon 3", &InputControl::selectWeap3Press, Edge::Pressed},
    {"Select Weapon 4", &InputControl::selectWeap4Press, Edge::Pressed},
    {"Select Weapon 5", &InputControl::selectWeap5Press, Edge::Pressed},
    {"Select Weapon 6", &InputControl::selectWeap6Press, Edge::Pressed},
    {"Select Weapon 7", &InputControl::selectWeap7Press, Edge::Pressed},
    {"Select Weapon 8", &InputControl::selectWeap8Press, Edge::Pressed},
    {"Select Weapon 9", &InputControl::selectWeap9Press, Edge::Pressed},
    {"Select Weapon 0", &InputControl::selectWeap0Press, Edge::Pressed},
};

bool read(const NamedButton& b) {
    switch (b.edge) {
        case Edge::Held:
            return Input::getButton(b.name);
        case Edge::Pressed:
            return Input::getButtonDown(b.name);
        case Edge::Released:
            return Input::getButtonUp(b.name);
    }
    // Reached only by a value outside the enum.
    return false;
}

// Opposite buttons pressed together cancel out to 0, just as if neither were down.
float buttonAxis(bool negative, bool positive) {
    if (negative == positive) return 0.0f;
    return positive ? 1.0f : -1.0f;
}

}  // namespace

// Finds the flag by the object's tag. A null object or another tag gives null, which ButtonDown
// and ButtonUp ignore.
bool* InputControl::flagOfButton(const engine::GameObject* obj) {
    if (!obj) return nullptr;
    if (obj->compareTag("FireButton")) return &fireHoldUI;
    if (obj->compareTag("ReloadButton")) return &reloadHoldUI;
    if (obj->compareTag("ZoomButton")) return &zooming_now;
    return nullptr;
}

// The flag stays set until ButtonUp arrives for an object with the same tag, so update sees a hold
// across frames.
void InputControl::ButtonDown(engine::GameObject* obj) {
    if (bool* flag = flagOfButton(obj)) *flag = true;
}

void InputControl::ButtonUp(engine::GameObject* obj) {
    if (bool* flag = flagOfButton(obj)) *flag = false;
}

// Squares the input but keeps its sign, since 0.125 * 8 is 1. At 60 frames a second 0.5 becomes
// 0.25 and -1 stays -1; longer frames give proportionally more.
float InputControl::AccelerateInput(float input) const {
    return input * 0.125f * (std::abs(input) * 8.0f) * world().clock().smoothDeltaTime() * 60.0f;
}

// Works on the stick's length, so the direction is kept, and rescales the rest to start from zero
// at the rim. With a deadzone of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5.
engine::Vec2 InputControl::applyDeadzone(engine::Vec2 stick) const {
    float length = glm::length(stick);
    // The second test guards the division by length when the deadzone is 0, the third the division
    // by 1 - deadzone.
    if (length < deadzone || length <= 0.0f || deadzone >= 1.0f) return engine::Vec2(0.0f);
    return stick / length * ((length - deadzone) / (1.0f - deadzone));
}

// Splits a signed axis into hold and press flags for both directions. The argument is passed by
// value, so its members must refer to the caller's flags for the writes to last.
void InputControl::readPadAxis(float value, PadAxis a) {
    if (value > 0) {
        a.positiveHold = true;
        a.negativeHold = false;
        a.negativeState = false;
        // A press is a press on its first frame only, whichever way the pad last pointed.
        a.negativePress = false;
        // The press must be worked out before the state is updated. Values of 1, 1, 0, 1 over four
        // frames give press, none, none, press.
        a.positivePress = !a.positiveState;
        a.positiveState = true;
    } else if (value < 0) {
        a.negativeHold = true;
        a.positiveHold = false;
        a.positiveState = false;
        a.positivePress = false;
        a.negativePress = !a.negativeState;
        a.negativeState = true;
    } else {
        a.positiveHold = a.negativeHold = false;
        a.positivePress = a.negativePress = false;
        a.positiveState = a.negativeState = false;
    }
}

// Only notes the shot. Several shots between two updates become one, and the position is not used.
void InputControl::mouseShot(engine::Vec2) {
    mouseShotPending_ = true;
}

void InputControl::readButtons() {
    for (const NamedButton& b : kButtons) this->*(b.flag) = read(b);
}

void InputControl::onEnable() {
    VeshFPSTouchesHandler::onMouseShotEvent.add(this, &InputControl::mouseShot);
}

void InputControl::onDisable() {
    // Pairs with the add in onEnable, so the shared event does not call a disabled component.
    VeshFPSTouchesHandler::onMouseShotEvent.remove(this, &InputControl::mouseShot);
    // A shot still waiting is dropped, so that it does not fire when the component is enabled
    // again.
    mouseShotPending_ = false;
}

void InputControl::start() {
    FPSPlayerComponent = getComponent<kit::PlayerVitals>();
}

void InputControl::update() {
    kit::PlayerVitals* player = FPSPlayerComponent.get();
    // Taken before the early return, so a shot made during a restart is thrown away and not fired
    // afterwards.
    const bool mouseShot = std::exchange(mouseShotPending_, false);
    if (!player || player->restarting) {
        fireHold = false;
        return;
    }

    leftHold = Input::getButton("Left");
    rightHold = Input::getButton("Right");
    forwardHold = Input::getButton("Forward");
    backHold = Input::getButton("Back");
    moveXButton = buttonAxis(leftHold, rightHold);
    moveYButton = buttonAxis(backHold, forwardHold);

    moveInput = applyDeadzone({Input::getAxis("Joystick Move X"), Input::getAxis("Joystick Move Y")});
    lookInput = applyDeadzone({Input::getAxis("Joystick Look X"), Input::getAxis("Joystick Look Y")});
    // Buttons and stick add up, so the sum needs the limit: a held button plus half a stick would
    // give 1.5.
    moveX = std::clamp(moveXButton + moveInput.x, -1.0f, 1.0f);
    moveY = std::clamp(moveYButton + moveInput.y, -1.0f, 1.0f);
    lookX = Input::getAxis("Mouse X") + AccelerateInput(lookInput.x);
    lookY = Input::getAxis("Mouse Y") + AccelerateInput(lookInput.y);

    // A press the UI took (a click on START, Space on a default button) never reads as "Fire".
    fireHold =
        Input::getAxis("Xbox R Trigger") > 0.1f || fireHoldUI || Input::getButtonDown("Fire") || mouseShot;
    zoomHold = zooming_now;
    player->setZoomHold(zoomHold);

    // The flags go by position as right and left pairs of hold, press and state. They all have the
    // same type, so a swapped pair would still compile.
    readPadAxis(Input::getAxis("Xbox Dpad X"), {xboxDpadRightHold, xboxDpadLeftHold, xboxDpadRightPress,
                                                xboxDpadLeftPress, xbdpRstate, xbdpLstate});
    readPadAxis(Input::getAxis("Xbox Dpad Y"), {xboxDpadUpHold, xboxDpadDownHold, xboxDpadUpPress,
                                                xboxDpadDownPress, xbdpUstate, xbdpDstate});

    mouseWheel = Input::getAxis("Mouse Scroll Wheel");
    // The key counts on its first frame only, while the on-screen button keeps this true for as
    // long as it is held.
    reloadPress = Input::getButtonDown("Reload") || reloadHoldUI;
    readButtons();
}

void InputControl::reflect(engine::Reflection<InputControl>& r) {
    r.field("deadzone", &InputControl::deadzone)
        .method("ButtonDown", &InputControl::ButtonDown)
        .method("ButtonUp", &InputControl::ButtonUp);
}

RIDGELINE_COMPONENT(InputControl, "InputControl");

}  // namespace game
