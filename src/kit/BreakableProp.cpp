/*
 * Wears down a prop's hit points and, at zero or below, runs its hook and removes it.
 */
#include "kit/BreakableProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace kit {

void BreakableProp::ApplyDamage(float damage) {
    takeHit(Hit{.amount = damage});
}

void BreakableProp::takeHit(const Hit& hit) {
    if (broken_) return;
    hitPoints -= hit.amount;
    // Reaching exactly zero breaks it: with 50 points, a second hit of 25 is enough.
    if (hitPoints > 0.0f) return;
    // Set before the hook runs, so a hit that onBreak causes on this prop returns early instead of
    // breaking it twice.
    broken_ = true;
    breakApart();
}

void BreakableProp::breakApart() {
    onBreak.invoke(engine::Ref<engine::GameObject>(&gameObject()));
    world().destroy(&gameObject());
}

void BreakableProp::reflect(engine::Reflection<BreakableProp>& r) {
    r.field("hitPoints", &BreakableProp::hitPoints).field("onBreak", &BreakableProp::onBreak);
}

RIDGELINE_COMPONENT(BreakableProp, "BreakableProp");

}  // namespace kit
