/*
 * Registers the slider component and its one data field, the top magnification, by name.
 */
#include "game/weapon/SliderController.h"

namespace game {

void SliderController::reflect(engine::Reflection<SliderController>& r) {
    r.field("sliderXFactorValue", &SliderController::sliderXFactorValue);
}

RIDGELINE_COMPONENT(SliderController, "SliderController");

}  // namespace game
