/*
 * Sets off a mine once its hit points run out, in a fixed order: effect, hook, removal.
 */
#include "kit/LandMine.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "kit/HitEffects.h"

namespace kit {

void LandMine::ApplyDamage(float damage) {
    takeHit(Hit{.amount = damage});
}

void LandMine::takeHit(const Hit& hit) {
    if (detonated_) return;
    hitPoints -= hit.amount;
    if (hitPoints > 0.0f) return;
    // Raised before the hook, so a blast from onDetonate that strikes this same mine cannot set it
    // off again.
    detonated_ = true;
    // The burst is an object of its own and outlives the mine. Without linked effects, the hook
    // and the removal still happen.
    if (HitEffects* fx = effects.get()) fx->explosion(transform().position());
    onDetonate.invoke(engine::Ref<engine::GameObject>(&gameObject()));
    world().destroy(&gameObject());
}

void LandMine::reflect(engine::Reflection<LandMine>& r) {
    r.field("hitPoints", &LandMine::hitPoints)
        .field("effects", &LandMine::effects)
        .field("onDetonate", &LandMine::onDetonate);
}

RIDGELINE_COMPONENT(LandMine, "LandMine");

}  // namespace kit
