/*
 * Chooses how one body takes blast damage from the layer of the object in range, then looks up the
 * component that can receive it. Scenery, player and chained explosives get a plain amount, while
 * NPCs, animals and people also get the source and its position. A body on another layer, or
 * without the expected component, is left alone. No state is kept between calls.
 */
#include "game/explosives/BlastDamage.h"

#include "engine/core/GameObject.h"
#include "game/actors/TovanCharacterDamage.h"
#include "game/characters/CharacterBehaviour.h"
#include "game/explosives/ExplosiveObject.h"
#include "game/npc/LocationDamageModified.h"
#include "kit/BreakableProp.h"
#include "kit/CharacterHealth.h"
#include "kit/FallingProp.h"
#include "kit/LandMine.h"
#include "kit/PlayerVitals.h"

namespace game {

void BlastDamage::apply(engine::GameObject& reached, engine::GameObject& rayHit, engine::Transform& source,
                        float damage) {
    switch (reached.layer()) {
        case kSceneryLayer:
            scenery(reached, damage);
            break;
        case kPlayerLayer:
            if (auto* vitals = reached.getComponent<kit::PlayerVitals>()) vitals->ApplyDamage(damage);
            break;
        case kNpcLayer:
            npc(reached, source, damage);
            break;
        case kAnimalLayer:
            // Animals and people share one path and start from the object the ray struck; the last
            // argument decides who is credited.
            character(rayHit, source, damage, false);
            break;
        case kChainLayer:
            if (auto* other = reached.getComponent<ExplosiveObject>()) other->ApplyDamage(damage);
            break;
        case kCharacterLayer:
            character(rayHit, source, damage, true);
            break;
        default:
            break;
    }
}

void BlastDamage::scenery(engine::GameObject& reached, float damage) {
    // At most one component takes the damage: the first match in this order wins, even if the
    // object carries several.
    if (auto* breakable = reached.getComponent<kit::BreakableProp>()) {
        breakable->ApplyDamage(damage);
    } else if (auto* prop = reached.getComponent<kit::FallingProp>()) {
        prop->ApplyDamage(damage);
    } else if (auto* other = reached.getComponent<ExplosiveObject>()) {
        other->ApplyDamage(damage);
    } else if (auto* mine = reached.getComponent<kit::LandMine>()) {
        mine->ApplyDamage(damage);
    }
}

void BlastDamage::npc(engine::GameObject& reached, engine::Transform& source, float damage) {
    // These two checks are independent, unlike the chain in scenery(): an object with both
    // components takes the damage through each. The flags false, true are the pair character()
    // passes when byPlayer is false.
    if (auto* health = reached.getComponent<kit::CharacterHealth>()) {
        health->ApplyDamage(damage, engine::Vec3{0.0f}, source.position(), &source, false, true, nullptr,
                            0.0f);
    }
    if (auto* part = reached.getComponent<LocationDamageModified>()) {
        part->ApplyDamage(damage, engine::Vec3{0.0f}, source.position(), &source, false, true);
    }
}

// A person in the blast on layer 30 counts as the player's kill (the player set the blast off); on layer 15
// it is an explosion that no one is credited with.
void BlastDamage::character(engine::GameObject& rayHit, engine::Transform& source, float damage,
                            bool byPlayer) {
    // The struck collider may sit on a body part, so the receiver is searched for up the parents.
    // The flag on the behaviour is written before the damage, so it is already in place if the
    // damage kills.
    auto* receiver = rayHit.getComponentInParent<TovanCharacterDamage>();
    if (!receiver) return;
    if (auto* behaviour = receiver->gameObject().getComponent<CharacterBehaviour>())
        behaviour->isExploded = byPlayer;
    receiver->ApplyDamage(damage, engine::Vec3{0.0f}, source.position(), &source, byPlayer, !byPlayer,
                          nullptr, 0.0f);
    if (byPlayer) rayHit.setTag("Flesh");
}

}  // namespace game
