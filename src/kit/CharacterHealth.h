#pragma once

#include "engine/core/CallList.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "kit/DamageReceiver.h"

#include <string>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace kit {

// The health of a kit-managed character (an armed NPC). Each hit is reported to the NPC's brain before
// the damage lands. It dies once: its own died hook, the brain's death, the fall (a ragdoll when it has
// more than one body, else its death clip), then the process-wide died event, which characters on
// layer 23 never raise (they are not counted).
class CharacterHealth : public DamageReceiver {
public:
    static constexpr int kUncountedLayer = 23;
    static inline engine::Event<void()> OnCharacterDied;

    float hitPoints = 100.0f;
    engine::CallList onDie;
    // Played on the character's animation player on a plain (not ragdoll) death.
    std::string deathAnim;

    void awake() override;

    void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                     engine::Transform* attacker, bool isPlayer, bool isExplosion, engine::Rigidbody* hitBody,
                     float bodyForce);
    void takeHit(const Hit& hit) override;
    bool takesHits() const override { return !dead(); }
    bool dead() const { return hitPoints <= 0.0f; }
    float initialHitPoints() const { return initialHitPoints_; }

    static void reflect(engine::Reflection<CharacterHealth>& r);

private:
    void die();
    void fall();

    float initialHitPoints_ = 100.0f;
};

}  // namespace kit
