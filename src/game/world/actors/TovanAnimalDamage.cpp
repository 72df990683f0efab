/*
 * Registers the animal damage receiver with the fields that reflectTarget() lists, adding none.
 */
#include "game/world/actors/TovanAnimalDamage.h"

#include "engine/physics/CapsuleCollider.h"

namespace game {

void TovanAnimalDamage::reflect(engine::Reflection<TovanAnimalDamage>& r) {
    reflectTarget(r);
}

RIDGELINE_COMPONENT(TovanAnimalDamage, "TovanAnimalDamage");

}  // namespace game
