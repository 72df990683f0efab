#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The helicopter's main rotor: it winds up one degree per second faster each frame until it reaches
// its top rate, so the spin-up takes the same number of frames whatever the frame rate.
class ChopperWingsRotator : public engine::Component {
public:
    float speed = 0.0f;
    float maxSpeed = 900.0f;

    void start() override;
    void update() override;

    static void reflect(engine::Reflection<ChopperWingsRotator>& r);
};

}  // namespace game
