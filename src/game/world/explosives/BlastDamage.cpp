#include "game/world/explosives/BlastDamage.h"

#include "engine/core/GameObject.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "kit/DamageReceiver.h"

namespace game {

namespace {

// A blast has no direction: it comes from the exploding object's centre.
kit::Hit blastHit(engine::Transform& source, float damage, bool byPlayer) {
    return kit::Hit{.amount = damage,
                    .attackerPosition = source.position(),
                    .attacker = &source,
                    .isPlayer = byPlayer,
                    .isExplosion = !byPlayer};
}

}  // namespace

void BlastDamage::apply(engine::GameObject& reached, engine::GameObject& rayHit, engine::Transform& source,
                        float damage) {
    switch (reached.layer()) {
        case kSceneryLayer:
        case kPlayerLayer:
        case kNpcLayer:
        case kChainLayer:
            if (auto* receiver = reached.getComponent<kit::DamageReceiver>())
                receiver->takeHit(blastHit(source, damage, false));
            break;
        case kAnimalLayer:
            person(rayHit, source, damage, false);
            break;
        case kCharacterLayer:
            person(rayHit, source, damage, true);
            break;
        default:
            break;
    }
}

// A person in the blast on layer 30 counts as the player's kill (the player set the blast off); on layer 15
// it is an explosion that no one is credited with. Blasts spare animals: only a person's receiver takes
// them.
void BlastDamage::person(engine::GameObject& rayHit, engine::Transform& source, float damage, bool byPlayer) {
    auto* receiver = rayHit.getComponentInParent<TovanCharacterDamage>();
    if (!receiver) return;
    if (auto* behaviour = receiver->gameObject().getComponent<CharacterBehaviour>())
        behaviour->isExploded = byPlayer;
    receiver->takeHit(blastHit(source, damage, byPlayer));
    if (byPlayer) rayHit.setTag("Flesh");
}

}  // namespace game
