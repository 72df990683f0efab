#pragma once

#include "engine/core/CallList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "kit/DamageReceiver.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// The damage receiver on a shootable target's root object, animal or person: one hit-point store that
// dies exactly once (its died hook, wired in the level data, then the object goes), the head test by tag
// and the cached second capsule. Each kind registers under its own name, which the data binds to.
class TargetDamage : public kit::DamageReceiver {
public:
    static constexpr float kDestroyDelay = 5.0f;

    // Listeners take the dying object.
    using OnDieEvent = engine::CallList;

    OnDieEvent OnDie;
    bool hitHeadShot = false;
    engine::Ref<engine::CapsuleCollider> headCollider;
    float hitPoints = 100.0f;

    void start() override;

    // Only the damage counts; the rest mirrors the kit's damage call.
    void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                     engine::Transform* attacker, bool isPlayer, bool isExplosion, engine::Rigidbody* hitBody,
                     float bodyForce);
    void takeHit(const kit::Hit& hit) override;
    // The tag as it is now: the weapon retags a head collider it has hit. A head hit is remembered.
    bool isHeadshot(engine::Collider* hitCollider) override;

protected:
    template <typename T>
    static void reflectTarget(engine::Reflection<T>& r) {
        r.field("OnDie", static_cast<OnDieEvent T::*>(&TargetDamage::OnDie))
            .field("hitHeadShot", static_cast<bool T::*>(&TargetDamage::hitHeadShot))
            .field("headCollider",
                   static_cast<engine::Ref<engine::CapsuleCollider> T::*>(&TargetDamage::headCollider))
            .field("hitPoints", static_cast<float T::*>(&TargetDamage::hitPoints));
    }

private:
    void die();
};

}  // namespace game
