#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

#include <string>

namespace game {

// The scope zoom slider. sliderXFactorValue is the top magnification of the equipped sniper gun,
// which the level controller sets before the level starts.
class SliderController : public engine::Component {
public:
    // The zoom text to show, e.g. "6X".
    static inline engine::Event<void(std::string)> OnUpdateXFactor;

    int sliderXFactorValue = 6;

    static void reflect(engine::Reflection<SliderController>& r);
};

}  // namespace game
