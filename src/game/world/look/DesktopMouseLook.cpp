/*
 * Turns mouse motion and the pad's look stick into drags for TouchScriptNavy::turn, so these
 * devices share the path a finger uses. Each update first checks whether the mouse is already
 * dragging the look surface, then adds mouse and stick turns. If one of these steered, it asks
 * SmoothMouseLook to follow at once.
 */
#include "game/world/look/DesktopMouseLook.h"

#include "engine/core/World.h"
#include "engine/input/DeviceState.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/world/look/InputControl.h"
#include "game/world/look/SmoothMouseLook.h"
#include "game/world/look/TouchScriptNavy.h"
#include "game/world/look/VeshFPSTouchesHandler.h"

namespace game {

using engine::Input;

void DesktopMouseLook::start() {
    if (!smoothMouseLook) smoothMouseLook = getComponent<SmoothMouseLook>();
    if (!touchScriptNavy) touchScriptNavy = getComponent<TouchScriptNavy>();
}

bool DesktopMouseLook::mouseDragsLookSurface() {
    engine::UiSystem* ui = engine::UiSystem::of(world());
    // Pointer 0 is the mouse's left button, or a lone finger: only the button's drag skips the glide.
    const bool dragging =
        ui && Input::getKey("mouse 0") &&
        dynamic_cast<VeshFPSTouchesHandler*>(ui->holder(engine::DeviceState::kMousePointer));
    // The drag counts for one frame after it ends, so the motion of the release frame skips the
    // glide too.
    const bool draggedUntilNow = draggedLastFrame_;
    draggedLastFrame_ = dragging;
    return dragging || draggedUntilNow;
}

void DesktopMouseLook::update() {
    SmoothMouseLook* look = smoothMouseLook.get();
    TouchScriptNavy* touch = touchScriptNavy.get();
    if (!look || !touch || world().clock().timeScale() <= 0) return;
    // Call this once a frame only: it overwrites draggedLastFrame_, and a second call would lose
    // the frame of the release.
    bool steered = mouseDragsLookSurface();
    // The left button is the touch pointer: while it is down, its drag turns the rig.
    const engine::UiSystem* ui = engine::UiSystem::of(world());
    if (Input::getButton("Mouse Look") && !(ui && ui->isPointerDown(engine::DeviceState::kMousePointer))) {
        touch->turn({Input::getAxis("Mouse X"), Input::getAxis("Mouse Y")});
        steered = true;
    }
    // AccelerateInput squares the deflection, so at 60 frames a second a full stick turns by 25
    // pixels and a half stick by 6.25.
    if (const InputControl* in = look->InputComponent.get(); in && in->lookInput != engine::Vec2(0.0f)) {
        touch->turn({in->AccelerateInput(in->lookInput.x) * padPixelsPerFrame,
                     in->AccelerateInput(in->lookInput.y) * padPixelsPerFrame});
        steered = true;
    }
    if (steered) look->followAtOnce = true;
}

void DesktopMouseLook::reflect(engine::Reflection<DesktopMouseLook>& r) {
    r.field("smoothMouseLook", &DesktopMouseLook::smoothMouseLook)
        .field("touchScriptNavy", &DesktopMouseLook::touchScriptNavy)
        .field("padPixelsPerFrame", &DesktopMouseLook::padPixelsPerFrame);
}

RIDGELINE_COMPONENT(DesktopMouseLook, "DesktopMouseLook");

}  // namespace game
