#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// A diagnostic: puts the time scale back to 1 and then logs it every frame.
class TimeScaleHandler : public engine::Component {
public:
    void start() override;
    void update() override;

    static void reflect(engine::Reflection<TimeScaleHandler>& r);
};

}  // namespace game
