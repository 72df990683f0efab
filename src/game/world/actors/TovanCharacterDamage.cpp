/*
 * Registers the human damage receiver; its fields too come from reflectTarget(), with none added.
 */
#include "game/world/actors/TovanCharacterDamage.h"

#include "engine/physics/CapsuleCollider.h"

namespace game {

void TovanCharacterDamage::reflect(engine::Reflection<TovanCharacterDamage>& r) {
    reflectTarget(r);
}

RIDGELINE_COMPONENT(TovanCharacterDamage, "TovanCharacterDamage");

}  // namespace game
