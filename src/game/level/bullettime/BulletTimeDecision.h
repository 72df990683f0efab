#pragma once

#include "engine/physics/RaycastHit.h"

namespace engine {
class GameObject;
}

namespace game {

class LevelScript;

// Which shots the bullet-time camera may take over: only the one that completes the level's kill count,
// from 20 units or more, on an animal or a combat NPC, never a non-target animal, and never a body hit on
// an animal that only a head shot kills.
class BulletTimeDecision {
public:
    static constexpr float kMinDistance = 20.0f;
    static constexpr int kAnimalLayer = 15;
    static constexpr int kNpcLayer = 13;
    static constexpr int kExtraLayer = 24;

    static bool accepts(const LevelScript* level, const engine::RaycastHit& hit,
                        const engine::GameObject& bullet);

private:
    static bool tooClose(const engine::RaycastHit& hit, const engine::GameObject& bullet);
    static bool headShotOnlyHitElsewhere(const engine::RaycastHit& hit);
    static bool notTheFinalKill(const LevelScript* level);
    static bool wrongLayer(const engine::RaycastHit& hit);
    static bool otherAnimal(const engine::RaycastHit& hit);
};

}  // namespace game
