/*
 * Decides whether a traced shot may be shown in bullet time. accepts runs a chain of refusals over
 * the struck object, the bullet's distance and the level's kill count, and stops at the first that
 * applies. Nothing is stored or changed, so it can be asked at any time.
 */
#include "game/level/bullettime/BulletTimeDecision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/AnimalBehaviour.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

const engine::GameObject* struckObject(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.get();
    return collider ? &collider->gameObject() : nullptr;
}

const AnimalBehaviour* animalOf(const engine::GameObject& struck) {
    return struck.getComponentInParent<AnimalBehaviour>();
}

}  // namespace

// In the order of the rules; the first that refuses decides.
bool BulletTimeDecision::accepts(const LevelScript* level, const engine::RaycastHit& hit,
                                 const engine::GameObject& bullet) {
    // Has to come first: the rules below use the struck object without checking it for null.
    if (!struckObject(hit)) return false;
    return !tooClose(hit, bullet) && !headShotOnlyHitElsewhere(hit) && !notTheFinalKill(level) &&
           !wrongLayer(hit) && !otherAnimal(hit);
}

bool BulletTimeDecision::tooClose(const engine::RaycastHit& hit, const engine::GameObject& bullet) {
    const engine::Vec3 offset = struckObject(hit)->transform().position() - bullet.transform().position();
    // Compares squares to spare the root; a target exactly at kMinDistance is still accepted.
    return glm::dot(offset, offset) < kMinDistance * kMinDistance;
}

bool BulletTimeDecision::headShotOnlyHitElsewhere(const engine::RaycastHit& hit) {
    const engine::GameObject& struck = *struckObject(hit);
    if (struck.layer() != kAnimalLayer) return false;
    const AnimalBehaviour* animal = animalOf(struck);
    // Refuses only animals that die by head shot alone, when the struck part is not tagged Head.
    return animal && animal->HeadshotKill && !struck.compareTag("Head");
}

bool BulletTimeDecision::notTheFinalKill(const LevelScript* level) {
    if (!level) return true;
    const int required = SingleSceneTemplate::EconomyManager::killCount(SessionManager::currentLevelNumber());
    // The count does not yet include this shot: with 3 kills required, only a count of 2 passes.
    return level->killCount != required - 1;
}

bool BulletTimeDecision::wrongLayer(const engine::RaycastHit& hit) {
    const int layer = struckObject(hit)->layer();
    return layer != kAnimalLayer && layer != kNpcLayer && layer != kExtraLayer;
}

bool BulletTimeDecision::otherAnimal(const engine::RaycastHit& hit) {
    const AnimalBehaviour* animal = animalOf(*struckObject(hit));
    // A target without AnimalBehaviour, such as a person, passes this rule.
    return animal && animal->type == AnimalTypeEnum::OTHER;
}

}  // namespace game
