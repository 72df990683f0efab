#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "kit/BreakableProp.h"

namespace game {

// A window or a screen with someone behind it: every hit on it also tells of a body hit on that person.
class BreakableWithPerson : public kit::BreakableProp {
public:
    static constexpr float kDefaultHitPoints = 150.0f;

    static inline engine::Event<void(engine::Transform* obj, bool isHeadShot, bool isBodyShot,
                                     engine::Vec3 attackDir, engine::Vec3 attackerPos)>
        OnEnemyHit;

    engine::Ref<engine::Transform> enemy;

    BreakableWithPerson() { hitPoints = kDefaultHitPoints; }

    void ApplyDamage(float damage);
    void takeHit(const kit::Hit& hit) override;

    static void reflect(engine::Reflection<BreakableWithPerson>& r);
};

}  // namespace game
