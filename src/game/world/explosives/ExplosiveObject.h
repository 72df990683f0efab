#pragma once

#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"
#include "kit/DamageReceiver.h"

#include <cstdint>

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace kit {
class HitEffects;
}

namespace game {

// Anything that blows up: barrels, gas bottles, enemy jeeps, drones, a carried bomb. Damage runs its hit
// points down; the blast follows after `damageDelay`, hurts and pushes what it can see, then the object
// is removed or handed back to the pool.
class ExplosiveObject : public kit::DamageReceiver {
public:
    engine::Ref<kit::HitEffects> WeaponEffectsComponent;
    float hitPoints = 100.0f;
    float initialHitPoints = 100.0f;
    float explosionDamage = 200.0f;
    float damageDelay = 0.2f;
    float explosionDamageAmt = 0.0f;
    float blastForce = 15.0f;
    float radius = 7.0f;
    engine::LayerMask blastMask = engine::LayerMask::none();
    engine::LayerMask obstructionMask = engine::LayerMask::none();
    engine::Ref<engine::Transform> myTransform;
    bool detonated = false;
    bool audioPlayed = false;
    std::int32_t objectPoolIndex = 0;
    static inline engine::Event<void()> OnDetroyAllVehicles;
    static inline engine::Event<void()> OnDroneDestroyed;
    bool CarEnemy = false;
    bool DroneEnemy = false;
    engine::Ref<engine::AudioSource> aSource;
    engine::Ref<engine::Collider> hitCollider;
    engine::Ref<engine::Rigidbody> hitRigidbody;

    void start() override;

    void ApplyDamage(float damage);
    void takeHit(const kit::Hit& hit) override;
    void ResetExplosiveObject();

    static void reflect(engine::Reflection<ExplosiveObject>& r);

private:
    engine::Sequence Detonate();
    engine::Sequence DetectDestroyed();
    void wreck();
    // Damages and pushes every body in range that the centre can see.
    void blast(const engine::Vec3& centre);
    void reach(engine::Collider& collider, const engine::Vec3& centre);
};

}  // namespace game
