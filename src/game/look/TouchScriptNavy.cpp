/*
 * Takes the look surface's touch events, raises them again through its own static events and
 * converts the distance between successive positions into yaw and pitch. sx and sy hold the last
 * position seen, so each move adds only the part since the previous one. The divisor depends on
 * the player's zoom state, and the slider changes the zoomed one.
 */
#include "game/look/TouchScriptNavy.h"

#include "game/look/SmoothMouseLook.h"
#include "game/look/VeshFPSTouchesHandler.h"

namespace game {

void TouchScriptNavy::start() {
    // Copied before the slider can overwrite ZoomedTouchDrag; every later slider value is measured
    // from this copy.
    defaultZoomedTouchDrag = ZoomedTouchDrag;
    if (!smoothMouseLook) smoothMouseLook = getComponent<SmoothMouseLook>();
    VeshFPSTouchesHandler::onTouchBeginEvent.add(this, &TouchScriptNavy::OnTouchDown);
    VeshFPSTouchesHandler::onTouchMovEvent.add(this, &TouchScriptNavy::OnTouchMoved);
    VeshFPSTouchesHandler::onTouchEndEvent.add(this, &TouchScriptNavy::OnTouchUp);
    subscribed_ = true;
}

void TouchScriptNavy::onDestroy() {
    // An object destroyed before start has run has no handlers to remove.
    if (!subscribed_) return;
    VeshFPSTouchesHandler::onTouchBeginEvent.remove(this, &TouchScriptNavy::OnTouchDown);
    VeshFPSTouchesHandler::onTouchMovEvent.remove(this, &TouchScriptNavy::OnTouchMoved);
    VeshFPSTouchesHandler::onTouchEndEvent.remove(this, &TouchScriptNavy::OnTouchUp);
    subscribed_ = false;
}

// Without a player reference the unzoomed divisor applies.
float TouchScriptNavy::currentTouchDrag() const {
    kit::PlayerVitals* player = FPSPlayerComponent.get();
    return player && player->zoomed ? ZoomedTouchDrag : UnZoomedTouchDrag;
}

void TouchScriptNavy::OnTouchDown(engine::Vec2 position) {
    onTouchBeginEvent.raise(position);
    sx = position.x;
    sy = position.y;
}

void TouchScriptNavy::OnTouchMoved(engine::Vec2 position) {
    float dx = position.x - sx;
    float dy = position.y - sy;
    onTouchMovEvent.raise(position);
    float divisor = currentTouchDrag();
    // A divisor of 0 from level data would turn the rig by infinity and leave it broken for good.
    if (SmoothMouseLook* look = smoothMouseLook.get(); look && divisor > 0) {
        // A move of 25 pixels turns 25 / 5 = 5 degrees unzoomed and 25 / 50 = 0.5 degree zoomed,
        // with the default divisors.
        look->rotationX += dx / divisor;
        look->rotationY -= dy / divisor;
    }
    // Stored even when no turn was applied, so the skipped distance does not arrive later as a
    // jump.
    sx = position.x;
    sy = position.y;
}

void TouchScriptNavy::OnTouchUp(engine::Vec2 position) {
    onTouchEndEvent.raise(position);
}

void TouchScriptNavy::updateTouchDragWithSlider(float sliderValue) {
    // Linear between the two divisors: with 5 and 50, slider 0 gives 5, 0.5 gives 27.5 and 1 gives
    // 50.
    ZoomedTouchDrag = UnZoomedTouchDrag + (defaultZoomedTouchDrag - UnZoomedTouchDrag) * sliderValue;
}

void TouchScriptNavy::reflect(engine::Reflection<TouchScriptNavy>& r) {
    r.field("ZoomedTouchDrag", &TouchScriptNavy::ZoomedTouchDrag)
        .field("UnZoomedTouchDrag", &TouchScriptNavy::UnZoomedTouchDrag)
        .field("FPSPlayerComponent", &TouchScriptNavy::FPSPlayerComponent)
        .field("smoothMouseLook", &TouchScriptNavy::smoothMouseLook)
        .method("updateTouchDragWithSlider", &TouchScriptNavy::updateTouchDragWithSlider);
}

RIDGELINE_COMPONENT(TouchScriptNavy, "TouchScriptNavy");

}  // namespace game
