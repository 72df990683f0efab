/*
 * Turns the mouse wheel and the "Zoom" button into moves of the zoom slider.
 */
#include "game/weapon/DesktopZoom.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/weapon/SliderController.h"

namespace game {

using engine::Input;

void DesktopZoom::start() {
    if (!slider) slider = getComponent<SliderController>();
}

void DesktopZoom::update() {
    SliderController* s = slider.get();
    // A time scale of zero, as in a pause, leaves the slider alone.
    if (!s || world().clock().timeScale() <= 0) return;
    // A press while the slider is already raised does nothing, and its release then does not drop
    // it.
    if (Input::getButtonDown("Zoom") && s->sliderValue <= 0.0f) {
        s->setSliderValue(buttonZoomValue);
        heldIn_ = true;
    }
    if (const float wheel = Input::getAxis("Mouse Scroll Wheel"); wheel != 0.0f) {
        s->setSliderValue(s->sliderValue + wheel * wheelStep);
        // Zero is not remembered, or the next press would raise the slider to nothing.
        if (heldIn_ && s->sliderValue > 0.0f) buttonZoomValue = s->sliderValue;
    }
    if (Input::getButtonUp("Zoom") && heldIn_) {
        heldIn_ = false;
        s->setSliderValue(0.0f);
    }
}

void DesktopZoom::reflect(engine::Reflection<DesktopZoom>& r) {
    r.field("slider", &DesktopZoom::slider)
        .field("wheelStep", &DesktopZoom::wheelStep)
        .field("buttonZoomValue", &DesktopZoom::buttonZoomValue);
}

RIDGELINE_COMPONENT(DesktopZoom, "DesktopZoom");

}  // namespace game
