/*
 * Adds mouse motion to the rotationX and rotationY of a SmoothMouseLook, which clamps them and
 * eases the rig towards them in its own update. Sensitivity and inversion are loaded on enable,
 * with the current field values as defaults, and each setter writes its value back through
 * SavedSettings. TouchScriptNavy supplies the drag divisor, so update does nothing until both
 * components are known.
 */
#include "game/look/DesktopMouseLook.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/look/SmoothMouseLook.h"
#include "game/look/TouchScriptNavy.h"
#include "game/menus/SavedSettings.h"

namespace game {

using engine::Input;

void DesktopMouseLook::setSensitivity(float value) {
    sensitivity = value;
    SavedSettings::writeFloat(kSensitivityKey, value);
}

void DesktopMouseLook::setInvertY(bool value) {
    invertY = value;
    SavedSettings::writeInt(kInvertYKey, value ? 1 : 0);
}

void DesktopMouseLook::onEnable() {
    sensitivity = engine::settings().getFloat(kSensitivityKey, sensitivity);
    invertY = engine::settings().getInt(kInvertYKey, invertY ? 1 : 0) != 0;
}

// References already set are kept; only missing ones are looked up on this object.
void DesktopMouseLook::start() {
    if (!smoothMouseLook) smoothMouseLook = getComponent<SmoothMouseLook>();
    if (!touchScriptNavy) touchScriptNavy = getComponent<TouchScriptNavy>();
}

void DesktopMouseLook::update() {
    SmoothMouseLook* look = smoothMouseLook.get();
    TouchScriptNavy* touch = touchScriptNavy.get();
    if (!look || !touch || world().clock().timeScale() <= 0 || !Input::getButton("Mouse Look")) return;
    // The left button is the touch pointer: while it drags, the drag turns the rig.
    if (engine::UiSystem* ui = engine::UiSystem::of(world()); ui && ui->isPointerDown(0)) return;
    float divisor = touch->currentTouchDrag();
    if (divisor <= 0) return;
    // With sensitivity 1 and the default divisors, one unit turns 5 / 5 = 1 degree unzoomed and 5
    // / 50 = 0.1 degree zoomed.
    float degreesPerUnit = sensitivity * touch->UnZoomedTouchDrag / divisor;
    look->rotationX += Input::getAxis("Mouse X") * degreesPerUnit;
    look->rotationY -= Input::getAxis("Mouse Y") * degreesPerUnit * (invertY ? -1.0f : 1.0f);
}

void DesktopMouseLook::reflect(engine::Reflection<DesktopMouseLook>& r) {
    r.field("smoothMouseLook", &DesktopMouseLook::smoothMouseLook)
        .field("touchScriptNavy", &DesktopMouseLook::touchScriptNavy)
        .field("sensitivity", &DesktopMouseLook::sensitivity)
        .field("invertY", &DesktopMouseLook::invertY);
}

RIDGELINE_COMPONENT(DesktopMouseLook, "DesktopMouseLook");

}  // namespace game
