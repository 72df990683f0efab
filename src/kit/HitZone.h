#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "kit/DamageReceiver.h"

namespace engine {
class Transform;
}

namespace kit {

class CharacterHealth;

// A body-part collider of a kit character that passes hits on to its health, scaled per part.
class HitZone : public DamageReceiver {
public:
    engine::Ref<CharacterHealth> characterHealth;
    float damageMultiplier = 1.0f;

    // The character behind the zone still lives and takes hits.
    bool live() const;
    void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                     engine::Transform* attacker, bool isPlayer, bool isExplosion);
    void takeHit(const Hit& hit) override;
    bool takesHits() const override { return live(); }
    DamageReceiver& wholeBody() override;

    static void reflect(engine::Reflection<HitZone>& r);
};

}  // namespace kit
