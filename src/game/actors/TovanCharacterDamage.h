#pragma once

#include "engine/core/CallList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// The damage receiver on a human character's root object; it behaves as the animal receiver does.
// Hit resolution, the bullet-time bullet and blasts call it; its died hook is wired in the level data.
class TovanCharacterDamage : public engine::Component {
public:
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
    bool isHeadshot(engine::Collider* hitCollider);

    static void reflect(engine::Reflection<TovanCharacterDamage>& r);
};

}  // namespace game
