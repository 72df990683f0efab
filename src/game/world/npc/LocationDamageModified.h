#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "kit/DamageReceiver.h"

namespace engine {
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class AI;

// A combat NPC's body part: forwards hits to the NPC's kit health and sounds the player's head or body
// hit. A living NPC's part stops colliding with a dead NPC's part once they touch.
class LocationDamageModified : public kit::DamageReceiver {
public:
    engine::Ref<AI> AIComponent;
    bool isHeadShot = false;
    engine::Ref<engine::Transform> myTransform;

    void onEnable() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                     engine::Transform* attacker, bool isPlayer, bool isExplosion);
    void takeHit(const kit::Hit& hit) override;
    bool takesHits() const override { return !fallen(); }
    kit::DamageReceiver& wholeBody() override;
    // The NPC behind this part still lives.
    bool alive() const;
    // The NPC behind this part is dead: its body takes no more hits.
    bool fallen() const;

    static void reflect(engine::Reflection<LocationDamageModified>& r);
};

}  // namespace game
