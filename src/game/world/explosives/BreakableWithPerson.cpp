/*
 * Reports each hit on the prop as a body shot on the person behind it, then lets the base class
 * take the damage.
 */
#include "game/world/explosives/BreakableWithPerson.h"

namespace game {

void BreakableWithPerson::ApplyDamage(float damage) {
    takeHit(kit::Hit{.amount = damage});
}

void BreakableWithPerson::takeHit(const kit::Hit& hit) {
    // Raised before the base class acts, so listeners also hear of the hit that breaks the prop.
    if (OnEnemyHit.hasListeners())
        OnEnemyHit.raise(enemy.get(), false, true, engine::Vec3{0.0f}, engine::Vec3{0.0f});
    kit::BreakableProp::takeHit(hit);
}

void BreakableWithPerson::reflect(engine::Reflection<BreakableWithPerson>& r) {
    r.base<kit::BreakableProp>()
        .field("enemy", &BreakableWithPerson::enemy)
        .method("ApplyDamage", &BreakableWithPerson::ApplyDamage);
}

RIDGELINE_COMPONENT(BreakableWithPerson, "BreakableWithPerson");

}  // namespace game
