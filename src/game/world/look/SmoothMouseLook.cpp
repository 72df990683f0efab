/*
 * Turns the rig towards the yaw and pitch that the drag writes into rotationX and rotationY.
 * start() takes the base rotation and the level's limits; update() then clamps the angles in
 * place, mixes in the fading scope kick and slerps the transform towards the result. The touch
 * events heard here turn nothing: they just keep isTouchMoved up to date.
 */
#include "game/world/look/SmoothMouseLook.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/base/state/SessionManager.h"
#include "game/world/look/CameraControl.h"
#include "game/world/look/InputControl.h"
#include "game/world/look/TouchScriptNavy.h"

#include <cmath>

namespace game {
namespace {

// Per second: most of a kick is gone in a third of a second, before a bolt gun is ready again.
constexpr float kScopeKickSettle = 9.0f;

}  // namespace

void SmoothMouseLook::Constraint::reflect(engine::StructReflection<Constraint>& r) {
    r.field("minX", &Constraint::minX)
        .field("maxX", &Constraint::maxX)
        .field("minY", &Constraint::minY)
        .field("maxY", &Constraint::maxY);
}

void SmoothMouseLook::touchBegin(engine::Vec2) {}

void SmoothMouseLook::touchmove(engine::Vec2) {
    isTouchMoved = true;
}

void SmoothMouseLook::touchend(engine::Vec2) {
    isTouchMoved = false;
}

void SmoothMouseLook::onEnable() {
    TouchScriptNavy::onTouchBeginEvent.add(this, &SmoothMouseLook::touchBegin);
    TouchScriptNavy::onTouchMovEvent.add(this, &SmoothMouseLook::touchmove);
    TouchScriptNavy::onTouchEndEvent.add(this, &SmoothMouseLook::touchend);
}

void SmoothMouseLook::onDisable() {
    TouchScriptNavy::onTouchBeginEvent.remove(this, &SmoothMouseLook::touchBegin);
    TouchScriptNavy::onTouchMovEvent.remove(this, &SmoothMouseLook::touchmove);
    TouchScriptNavy::onTouchEndEvent.remove(this, &SmoothMouseLook::touchend);
}

// The player is reached through the main camera's CameraControl; without one, a warning is logged
// and both references stay as they were.
void SmoothMouseLook::findPlayer() {
    engine::Camera* camera = engine::Camera::main(world());
    CameraControl* control = camera ? camera->getComponent<CameraControl>() : nullptr;
    if (control && control->playerObj) {
        playerObj = control->playerObj;
        InputComponent = playerObj->getComponent<InputControl>();
    } else {
        engine::log::warnf("SmoothMouseLook on '{}': the main camera names no player object",
                           gameObject().name());
    }
}

void SmoothMouseLook::applyLevelLimits() {
    int level = SessionManager::currentLevelNumber();
    // A level number below zero or past the end of the list leaves the limits already set on the
    // component.
    if (level < 0 || static_cast<std::size_t>(level) >= constraint.size()) return;
    const Constraint& c = constraint[static_cast<std::size_t>(level)];
    maximumX = static_cast<float>(c.maxX);
    minimumX = static_cast<float>(c.minX);
    maximumY = static_cast<float>(c.maxY);
    minimumY = static_cast<float>(c.minY);
}

void SmoothMouseLook::start() {
    findPlayer();
    if (auto* body = getComponent<engine::Rigidbody>()) body->freezeRotation = true;
    myTransform = &transform();
    originalRotation = transform().localRotation();
    sensitivityAmt = sensitivity;
    // The camera's heading and pitch replace the rig's own rotation as the base, with the roll
    // dropped. Both look angles and their limits count from this direction.
    if (engine::Camera* camera = engine::Camera::main(world())) {
        engine::Vec3 euler = camera->transform().eulerAngles();
        originalRotation = engine::math::fromEuler({euler.x, euler.y, 0});
    }
    applyLevelLimits();
}

void SmoothMouseLook::update() {
    const engine::Clock& clock = world().clock();
    // A paused game leaves the rig still; it also keeps the division by the time scale below away
    // from zero.
    if (clock.timeScale() <= 0 || clock.smoothDeltaTime() <= 0) return;
    rotationX = engine::math::clampAngle(rotationX, minimumX, maximumX);
    rotationY = engine::math::clampAngle(rotationY, minimumY, maximumY);
    inputY = rotationY;
    // Exponential decay gives the same fade at any frame rate: after a third of a second e^-3,
    // about 5%, is left.
    scopeKick *= std::exp(-kScopeKickSettle * clock.deltaTime());
    engine::Quat yaw = engine::math::angleAxis(rotationX, engine::kUp);
    // The kick is mixed in here and not into rotationY, so the aim stays where the drag left it. A
    // rotationY of 10 with a kick of 2 gives 8 about the right axis.
    engine::Quat pitch = engine::math::angleAxis(scopeKick - rotationY, -engine::kRight);
    engine::Quat target = originalRotation * yaw * pitch;
    // At 60 frames per second and normal speed this is 0.35 of the remaining turn per frame.
    // Dividing by the time scale undoes the slowing of the frame time.
    float t = followAtOnce ? 1.0f : smoothSpeed * clock.smoothDeltaTime() * 60.0f / clock.timeScale();
    followAtOnce = false;
    transform().setRotation(engine::math::slerp(transform().rotation(), target, t));
}

void SmoothMouseLook::reflect(engine::Reflection<SmoothMouseLook>& r) {
    r.field("rotationX", &SmoothMouseLook::rotationX)
        .field("rotationY", &SmoothMouseLook::rotationY)
        .field("minimumX", &SmoothMouseLook::minimumX)
        .field("maximumX", &SmoothMouseLook::maximumX)
        .field("minimumY", &SmoothMouseLook::minimumY)
        .field("maximumY", &SmoothMouseLook::maximumY)
        .field("smoothSpeed", &SmoothMouseLook::smoothSpeed)
        .field("sensitivity", &SmoothMouseLook::sensitivity)
        .field("sensitivityAmt", &SmoothMouseLook::sensitivityAmt)
        .field("constraint", &SmoothMouseLook::constraint)
        .field("thirdPerson", &SmoothMouseLook::thirdPerson);
}

RIDGELINE_COMPONENT(SmoothMouseLook, "SmoothMouseLook");

}  // namespace game
