#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace kit {

// The player's movement body. The sniper stands still at a vantage point or rides a vehicle, so every
// movement reading stays at rest; the weapon and the camera read these to decide spread, kick and bob.
class PlayerMotor : public engine::Component {
public:
    ~PlayerMotor() override;

    float inputX = 0.0f;
    float inputY = 0.0f;
    bool crouched = false;
    bool prone = false;
    bool sprintActive = false;
    bool sprintCancelled = false;
    bool hideWeapon = false;
    bool swimming = false;
    bool climbing = false;
    bool moving = false;
    bool jumping = false;
    float fallingDistance = 0.0f;
    float leanAmt = 0.0f;
    // Sideways shift of the eye while leaning.
    float leanPos = 0.0f;

    static void reflect(engine::Reflection<PlayerMotor>& r);
};

}  // namespace kit
