/*
 * Turns finger drags and direct value requests into a handle height, and that into a zoom value.
 * Both routes end in moveHandleTo, which clamps the height, derives sliderValue and raises the
 * events, so handle, value and text stay in step. The events are static, so listeners hear every
 * slider. start has to measure the track first: until maxYRect is set, any move gives 0.
 */
#include "game/world/weapon/SliderController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/world/weapon/TouchesHandler.h"

#include <algorithm>
#include <cmath>

namespace game {

void SliderController::onEnable() {
    TouchesHandler::THonDragBegin.add(this, &SliderController::onDragBegin);
    TouchesHandler::THonDrag.add(this, &SliderController::onDrag);
}

// Mirrors onEnable, so a disabled slider no longer receives drags.
void SliderController::onDisable() {
    TouchesHandler::THonDragBegin.remove(this, &SliderController::onDragBegin);
    TouchesHandler::THonDrag.remove(this, &SliderController::onDrag);
}

void SliderController::start() {
    if (!handleLeverRT) handleLeverRT = getComponent<engine::RectTransform>();
    if (engine::RectTransform* handle = handleRT.get()) {
        handle->anchoredPosition.y = 0;
    } else {
        engine::log::warnf("SliderController on '{}': no handle", gameObject().name());
    }
    maxYRect = handleLeverRT ? handleLeverRT->height() : 0.0f;
    updateSliderXFactorText();
}

float SliderController::pointerHeight(engine::Vec2 screen) {
    engine::RectTransform* track = handleLeverRT.get();
    if (!track) return 0.0f;
    return track->screenToLocal(screen).y - track->rect().min.y;
}

float SliderController::handleHeight() const {
    const engine::RectTransform* handle = handleRT.get();
    return handle ? handle->height() : 0.0f;
}

// The handle is anchored by its bottom edge, so it must stop its own height short of the track's
// top: 180 on a 200-high track with a 20-high handle. A handle taller than the track gets 0.
float SliderController::travel() const {
    return std::max(0.0f, maxYRect - handleHeight());
}

// From where the finger went down, so that the distance under the drag threshold moves the handle too.
void SliderController::onDragBegin(engine::PointerEvent data) {
    prevPosY = pointerHeight(data.pressPosition);
}

void SliderController::onDrag(engine::PointerEvent data) {
    engine::RectTransform* handle = handleRT.get();
    if (!handle) return;
    const float y = pointerHeight(data.position);
    const float height = handle->anchoredPosition.y + (y - prevPosY);
    // Keeps the finger's true height even when the handle is stopped at an end, so the handle
    // moves as soon as the finger turns back.
    prevPosY = y;
    moveHandleTo(height);
}

void SliderController::setSliderValue(float value) {
    // A switched-off slider (a dead player's) moves for nobody.
    if (!handleRT || !enabled()) return;
    const float v = std::clamp(value, 0.0f, 1.0f);
    // Values scale by the whole track, not by the travel, so 0.5 on a 200-high track is height
    // 100. A full 1 goes straight to the top.
    moveHandleTo(v >= 1.0f ? travel() : v * maxYRect);
}

void SliderController::moveHandleTo(float height) {
    const float top = travel();
    height = std::clamp(height, 0.0f, top);
    handleRT->anchoredPosition.y = height;
    // A track of no height has no values above the bottom.
    sliderValue = maxYRect > 0.0f ? height / maxYRect : 0.0f;
    // The handle's top is short of the track's, so height 180 of 200 would read 0.9; it is made 1
    // there. Values from 0.9 up to 1 therefore do not occur with those sizes.
    if (maxYRect > 0.0f && height >= top) sliderValue = 1.0f;
    // Raised on every move, even if the value is unchanged, and after the handle and sliderValue
    // are both set.
    onSliderValueChange.raise(sliderValue);
    OnSetZoomBG.raise(sliderValue != 0.0f);
    if (sliderValue >= 1.0f) OnTutorialSliderDelegate.raise();
    updateSliderXFactorText();
}

int SliderController::xFactorAt(float value) const {
    const int top = std::max(1, sliderXFactorValue);
    // Rounds up: with a top of 6, 0.5 gives 3 and 0.51 gives 4, while 0 gives 0 and is lifted to 1
    // below. Keeping top at 1 or more keeps the clamp's bounds in order.
    const int n = static_cast<int>(std::ceil(value * static_cast<float>(sliderXFactorValue)));
    return std::clamp(n, 1, top);
}

void SliderController::updateSliderXFactorText() {
    OnUpdateXFactor.raise(std::to_string(xFactorAt(sliderValue)) + "X");
}

void SliderController::reflect(engine::Reflection<SliderController>& r) {
    r.field("handleRT", &SliderController::handleRT)
        .field("handleLeverRT", &SliderController::handleLeverRT)
        .field("sliderXFactorValue", &SliderController::sliderXFactorValue)
        .method("updateSliderXFactorText", &SliderController::updateSliderXFactorText)
        .method("setSliderValue", &SliderController::setSliderValue);
}

RIDGELINE_COMPONENT(SliderController, "SliderController");

}  // namespace game
