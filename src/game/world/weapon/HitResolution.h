#pragma once

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "kit/Hit.h"

namespace game {

class WeaponBehavior;

// What one ray of the player's shot does to what it strikes: the push, the receiver the struck layer
// calls for, head or body shot, the bullet-time offer, the miss event and the impact effects.
class HitResolution {
public:
    static constexpr int kSceneryLayer = 0;
    static constexpr int kBreakableLayer = 1;
    static constexpr int kNpcLayer = 13;
    static constexpr int kAnimalLayer = 15;
    static constexpr int kUncountedNpcLayer = 23;
    static constexpr int kCharacterLayer = 30;
    // Flesh impacts beyond this many per shot draw nothing more.
    static constexpr int kMaxFleshImpacts = 3;

    static void resolve(WeaponBehavior& weapon, const engine::RaycastHit& hit, engine::Vec3 directionArg,
                        bool isSecondCast);

private:
    struct Shot;

    static void push(const Shot& shot);
    static void sceneryHit(const Shot& shot);
    static void breakableHit(const Shot& shot);
    static void npcZoneHit(const Shot& shot);
    static void animalHit(const Shot& shot);
    static void characterHit(const Shot& shot);
    static void offerBulletTime(const Shot& shot);
    static void impactEffects(const Shot& shot);
    static void retag(const Shot& shot);
    static kit::Hit playerHit(const Shot& shot);
};

}  // namespace game
