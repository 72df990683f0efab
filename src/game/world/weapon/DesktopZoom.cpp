/*
 * Polls the zoom inputs each frame and turns them into setSliderValue calls, so the current zoom
 * lives in the slider. heldIn_ marks a scope raised here by a press at slider value 0; such a
 * scope keeps a floor above 0 and drops on release. wasHeld_, written last, gives the press and
 * release edges.
 */
#include "game/world/weapon/DesktopZoom.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/world/weapon/SliderController.h"

#include <algorithm>

namespace game {

using engine::Input;

void DesktopZoom::start() {
    if (!slider) slider = getComponent<SliderController>();
}

bool DesktopZoom::scopeHeld() const {
    return Input::getButton("Zoom") || Input::getAxis("Xbox L Trigger") > triggerThreshold;
}

float DesktopZoom::zoomStep() const {
    float step = Input::getAxis("Mouse Scroll Wheel") * wheelStep;
    if (Input::getButtonDown("Zoom In")) step += pressStep;
    if (Input::getButtonDown("Zoom Out")) step -= pressStep;
    return step;
}

void DesktopZoom::update() {
    SliderController* s = slider.get();
    // A paused frame leaves wasHeld_ untouched, so a release during the pause is still acted on in
    // the next running frame.
    if (!s || world().clock().timeScale() <= 0) return;
    const bool held = scopeHeld();
    if (held && !wasHeld_ && s->sliderValue <= 0.0f) {
        s->setSliderValue(std::max(buttonZoomValue, kLowestScoped));
        heldIn_ = true;
    }
    if (const float step = zoomStep(); step != 0.0f) {
        const float floor = heldIn_ ? kLowestScoped : 0.0f;
        s->setSliderValue(std::clamp(s->sliderValue + step, floor, 1.0f));
        // Read back because the slider can land elsewhere than asked: on a 200-high track with a
        // 20-high handle, 0.95 becomes 1.
        if (heldIn_) buttonZoomValue = s->sliderValue;
    }
    if (!held && wasHeld_ && heldIn_) {
        heldIn_ = false;
        s->setSliderValue(0.0f);
    }
    wasHeld_ = held;
}

void DesktopZoom::reflect(engine::Reflection<DesktopZoom>& r) {
    r.field("slider", &DesktopZoom::slider)
        .field("wheelStep", &DesktopZoom::wheelStep)
        .field("pressStep", &DesktopZoom::pressStep)
        .field("buttonZoomValue", &DesktopZoom::buttonZoomValue)
        .field("triggerThreshold", &DesktopZoom::triggerThreshold);
}

RIDGELINE_COMPONENT(DesktopZoom, "DesktopZoom");

}  // namespace game
