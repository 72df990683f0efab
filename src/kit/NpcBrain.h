#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace kit {

// What a hit told the NPC it landed on.
struct NpcHitReport {
    engine::Transform* attacker = nullptr;
    engine::Vec3 attackerPos{0.0f};
    bool isPlayer = false;
    bool isExplosion = false;
    // Hit points before this hit's damage, and at the start.
    float hitPointsBefore = 0.0f;
    float initialHitPoints = 0.0f;
};

// The kit's view of an armed NPC's mind: the health, the roster and the spawner reach the game's AI
// through it, so the kit never needs to know how the game makes its NPCs think.
class NpcBrain : public engine::Component {
public:
    virtual int faction() const = 0;
    // Alive and taking part: the roster offers only these as targets.
    virtual bool fighting() const = 0;
    // The roster picked another NPC as this one's target.
    virtual void takeTarget(NpcBrain& target) = 0;
    // Called by the health on every hit that it takes, before it dies of it.
    virtual void onHit(const NpcHitReport& hit) = 0;
    virtual void onDeath() = 0;
};

}  // namespace kit
