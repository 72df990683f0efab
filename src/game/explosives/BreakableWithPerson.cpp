/*
 * Reports a body hit on the linked person for each call of ApplyDamage(), then lets the prop take
 * the damage as usual.
 */
#include "game/explosives/BreakableWithPerson.h"

namespace game {

void BreakableWithPerson::ApplyDamage(float damage) {
    // Raised before the base call, so listeners hear of the hit before the prop can break.
    if (OnEnemyHit.hasListeners())
        OnEnemyHit.raise(enemy.get(), false, true, engine::Vec3{0.0f}, engine::Vec3{0.0f});
    kit::BreakableProp::ApplyDamage(damage);
}

void BreakableWithPerson::reflect(engine::Reflection<BreakableWithPerson>& r) {
    r.base<kit::BreakableProp>()
        .field("enemy", &BreakableWithPerson::enemy)
        .method("ApplyDamage", &BreakableWithPerson::ApplyDamage);
}

RIDGELINE_COMPONENT(BreakableWithPerson, "BreakableWithPerson");

}  // namespace game
