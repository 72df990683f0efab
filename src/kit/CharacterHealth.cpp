#include "kit/CharacterHealth.h"

#include "engine/core/GameObject.h"

namespace kit {

void CharacterHealth::awake() {
    initialHitPoints_ = hitPoints;
}

void CharacterHealth::ApplyDamage(float damage, engine::Vec3, engine::Vec3, engine::Transform*, bool, bool,
                                  engine::Rigidbody*, float) {
    if (dead()) return;
    hitPoints -= damage;
    if (hitPoints <= 0.0f) die();
}

void CharacterHealth::die() {
    hitPoints = 0.0f;
    onDie.invoke(engine::Ref<engine::GameObject>(&gameObject()));
    if (gameObject().layer() != kUncountedLayer) OnCharacterDied.raise();
}

void CharacterHealth::reflect(engine::Reflection<CharacterHealth>& r) {
    r.field("hitPoints", &CharacterHealth::hitPoints).field("onDie", &CharacterHealth::onDie);
}

RIDGELINE_COMPONENT(CharacterHealth, "CharacterHealth");

}  // namespace kit
