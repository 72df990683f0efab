#pragma once

#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace kit {

// One blow as every receiver takes it: a shot, a bullet-time impact or a blast. Receivers read only what
// they need; a prop reads the amount alone.
struct Hit {
    float amount = 0.0f;
    engine::Vec3 direction{0.0f};
    engine::Vec3 attackerPosition{0.0f};
    engine::Transform* attacker = nullptr;
    bool isPlayer = false;
    bool isExplosion = false;
    // The struck body and the push it takes, for receivers that fall as ragdolls.
    engine::Rigidbody* body = nullptr;
    float force = 0.0f;
};

}  // namespace kit
