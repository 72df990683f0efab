/*
 * Stands between the look surface and the rig. A finger position from VeshFPSTouchesHandler is
 * raised again through this class's own events, and the step since the previous position becomes
 * yaw and pitch on SmoothMouseLook. A touch has to begin before it moves, since OnTouchDown() sets
 * the point from which the first step is measured.
 */
#include "game/world/look/TouchScriptNavy.h"

#include "game/world/look/SmoothMouseLook.h"
#include "game/world/look/VeshFPSTouchesHandler.h"
#include "kit/SightZoom.h"

#include <cmath>

namespace game {

void TouchScriptNavy::start() {
    settings = LookSettings::load();
    if (!smoothMouseLook) smoothMouseLook = getComponent<SmoothMouseLook>();
    VeshFPSTouchesHandler::onTouchBeginEvent.add(this, &TouchScriptNavy::OnTouchDown);
    VeshFPSTouchesHandler::onTouchMovEvent.add(this, &TouchScriptNavy::OnTouchMoved);
    VeshFPSTouchesHandler::onTouchEndEvent.add(this, &TouchScriptNavy::OnTouchUp);
    LookSettings::onChanged.add(this, &TouchScriptNavy::settingsChanged);
    subscribed_ = true;
}

void TouchScriptNavy::onDestroy() {
    // The flag is set at the end of start(), so a component destroyed before it started has
    // nothing to remove.
    if (!subscribed_) return;
    VeshFPSTouchesHandler::onTouchBeginEvent.remove(this, &TouchScriptNavy::OnTouchDown);
    VeshFPSTouchesHandler::onTouchMovEvent.remove(this, &TouchScriptNavy::OnTouchMoved);
    VeshFPSTouchesHandler::onTouchEndEvent.remove(this, &TouchScriptNavy::OnTouchUp);
    LookSettings::onChanged.remove(this, &TouchScriptNavy::settingsChanged);
    subscribed_ = false;
}

float TouchScriptNavy::zoomScale() const {
    const kit::PlayerVitals* player = FPSPlayerComponent.get();
    if (!player || !player->zoomed) return 1.0f;
    const kit::SightZoom* sight = player->sightZoom.get();
    float share = 1.0f;
    if (sight) {
        const float wide = std::tan(glm::radians(sight->defaultFov) * 0.5f);
        const float scoped = std::tan(glm::radians(sight->targetFov()) * 0.5f);
        // With a wide view of 60 degrees and a scoped one of 15 the share is 0.132 / 0.577, about
        // 0.23, so 0.1 degrees per pixel becomes about 0.023. A field of view without a positive
        // tangent leaves the share at 1.
        if (wide > 0.0f && scoped > 0.0f) share = scoped / wide;
    }
    return settings.scopedSensitivity * share;
}

float TouchScriptNavy::degreesPerPixel() const {
    return settings.sensitivity * zoomScale();
}

void TouchScriptNavy::turn(engine::Vec2 pixels) {
    SmoothMouseLook* look = smoothMouseLook.get();
    if (!look) return;
    const float d = degreesPerPixel();
    look->rotationX += pixels.x * d;
    // A drag upwards lowers rotationY, unless invertY flips the sign.
    look->rotationY -= pixels.y * d * (settings.invertY ? -1.0f : 1.0f);
}

void TouchScriptNavy::OnTouchDown(engine::Vec2 position) {
    onTouchBeginEvent.raise(position);
    sx = position.x;
    sy = position.y;
}

void TouchScriptNavy::OnTouchMoved(engine::Vec2 position) {
    const engine::Vec2 moved{position.x - sx, position.y - sy};
    onTouchMovEvent.raise(position);
    turn(moved);
    // The point moves along with the finger: positions 100, 110 and 130 turn by 10 and then 20
    // pixels, not by 10 and then 30.
    sx = position.x;
    sy = position.y;
}

void TouchScriptNavy::OnTouchUp(engine::Vec2 position) {
    onTouchEndEvent.raise(position);
}

void TouchScriptNavy::reflect(engine::Reflection<TouchScriptNavy>& r) {
    r.field("FPSPlayerComponent", &TouchScriptNavy::FPSPlayerComponent)
        .field("smoothMouseLook", &TouchScriptNavy::smoothMouseLook);
}

RIDGELINE_COMPONENT(TouchScriptNavy, "TouchScriptNavy");

}  // namespace game
