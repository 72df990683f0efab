/*
 * Chooses what the bot may shoot at, finds the point and tolerance to aim with, and checks the
 * line of fire, using components, colliders and ray casts. Candidates are first filtered by
 * whether they live and by what the plan wants. The aim point and radius then come from the same
 * collider choice, so the tolerance belongs to the point aimed at. For plans that need a miss,
 * random spots ahead are tested instead, and the one nearest the current look is kept. No state is
 * held between calls; only the caller's random generator advances.
 */
#include "app/AutoplayTargets.h"

#include "app/AutoplayAim.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/characters/StartFiring.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "game/world/vehicles/SimpleVehicle.h"
#include "kit/CharacterHealth.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace app {

namespace {

constexpr int kSceneryLayer = 0;
// A shot into the water is as plain a miss as one into the ground.
constexpr int kWaterLayer = 18;
// The nearest a miss spot is sought; the farthest is six times this, 84 units.
constexpr float kMissDistance = 14.0f;
// Least distance from the point of impact to the position of any active animal.
constexpr float kMissClearance = 8.0f;

// The collider named by the damage component wins; otherwise the hierarchy is searched for an
// object tagged Head. Null when neither gives one.
const engine::Collider* headCollider(const engine::GameObject& animal) {
    if (auto* damage = animal.getComponent<game::TovanAnimalDamage>(); damage && damage->headCollider)
        return damage->headCollider.get();
    const engine::Collider* found = nullptr;
    std::vector<const engine::Transform*> open{&animal.transform()};
    while (!open.empty() && !found) {
        const engine::Transform* t = open.back();
        open.pop_back();
        // A tagged object without a collider leaves this null, and the search goes on to the rest
        // of the hierarchy.
        if (t->gameObject().compareTag("Head")) found = t->gameObject().getComponent<engine::Collider>();
        for (const engine::Transform* c : t->children()) open.push_back(c);
    }
    return found;
}

// The root's own collider when it has one, else the largest other collider below it.
const engine::Collider* bodyCollider(const engine::GameObject& animal) {
    // The head is looked up first so that it can be excluded: a body shot must not be aimed at the
    // head, even where the head's collider is the only one on the root.
    const engine::Collider* head = headCollider(animal);
    if (auto* own = animal.getComponent<engine::Collider>(); own && own != head) return own;
    const engine::Collider* best = nullptr;
    float bestSize = -1.0f;
    std::vector<const engine::Transform*> open{&animal.transform()};
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        for (const engine::Transform* c : t->children()) open.push_back(c);
        auto* collider = t->gameObject().getComponent<engine::Collider>();
        if (!collider || collider == head || !t->gameObject().activeInHierarchy()) continue;
        const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(collider);
        // Only capsules are measured, by radius times height. Other shapes count as 0, which beats
        // the starting -1 but loses to any capsule with a positive size, so a box is chosen only
        // when no such capsule exists.
        const float size = capsule ? capsule->radius * capsule->height : 0.0f;
        if (size > bestSize) {
            best = collider;
            bestSize = size;
        }
    }
    return best;
}

// An animal without a head collider falls back to its body, so asking for the head still gives a
// point. The result is null only when there is no usable collider at all.
const engine::Collider* aimCollider(const engine::GameObject& animal, bool head) {
    const engine::Collider* c = head ? headCollider(animal) : nullptr;
    return c ? c : bodyCollider(animal);
}

// An armed NPC the kill counter counts: a kit health on any layer but the workers'.
const kit::CharacterHealth* countedNpc(const engine::GameObject& animal) {
    const auto* health = animal.getComponent<kit::CharacterHealth>();
    return health && animal.layer() != kit::CharacterHealth::kUncountedLayer ? health : nullptr;
}

// Someone seated in a car shows only his upper body over the door.
bool seated(const engine::GameObject& animal) {
    // The walk starts at the parent, so a vehicle does not count as seated in itself.
    for (const engine::Transform* t = animal.transform().parent(); t; t = t->parent()) {
        if (t->gameObject().getComponent<game::SimpleVehicle>()) return true;
    }
    return false;
}

// A ray usually strikes a collider on some child, so descendants count as the animal too. Striking
// nothing gives false.
bool partOf(const engine::GameObject* struck, const engine::GameObject& animal) {
    return struck && (struck == &animal || struck->transform().isChildOf(&animal.transform()));
}

}  // namespace

// The order matters: an explosive or a kit health settles the answer alone, and the checks below
// it are not consulted. For the others, any single sign of death is enough.
bool AutoplayTargets::alive(const engine::GameObject& animal) {
    if (!animal.activeInHierarchy() || animal.destroyQueued()) return false;
    if (auto* e = animal.getComponent<game::ExplosiveObject>()) return !e->detonated;
    if (auto* h = animal.getComponent<kit::CharacterHealth>()) return !h->dead();
    if (auto* b = animal.getComponent<game::AnimalBehaviour>(); b && b->isDead) return false;
    // A counted person's animal tag never dies: the person's own receiver and behaviour tell.
    if (auto* c = animal.getComponent<game::CharacterBehaviour>(); c && c->isDead) return false;
    if (auto* d = animal.getComponent<game::TovanCharacterDamage>(); d && d->hitPoints <= 0.0f) return false;
    auto* damage = animal.getComponent<game::TovanAnimalDamage>();
    // With no damage component and no sign of death above, the object counts as alive.
    return !damage || damage->hitPoints > 0.0f;
}

bool AutoplayTargets::urgent(const engine::GameObject& target) {
    const auto* c = target.getComponent<game::CharacterBehaviour>();
    const game::StartFiring* laser = c && c->isLaserEnemy ? c->startFiringLaser.get() : nullptr;
    return laser && laser->laserHandler;
}

std::vector<engine::GameObject*> AutoplayTargets::candidates(const game::LevelScript& level,
                                                             AutoplayPlan plan) {
    std::vector<engine::GameObject*> out;
    std::vector<engine::GameObject*> npcs;
    const bool others = plan == AutoplayPlan::KillOther;
    // Only KillOther reads the second list; every other plan draws on the counted animals.
    for (const auto& ref : others ? level._otherAnimals : level._animals) {
        engine::GameObject* animal = ref.get();
        if (!animal || !alive(*animal)) continue;
        // Explosive vehicles and drones count when they blow up: they are the hunt's targets.
        if (auto* e = animal->getComponent<game::ExplosiveObject>()) {
            if (plan == AutoplayPlan::Hunt && (e->CarEnemy || e->DroneEnemy)) out.push_back(animal);
            // An explosive never falls through to the animal checks, so under any plan but the
            // hunt it is left out altogether.
            continue;
        }
        // Armed NPCs count through their own health; a waiting gang is not active yet.
        if (countedNpc(*animal)) {
            if (plan == AutoplayPlan::Hunt || plan == AutoplayPlan::NpcFirst) npcs.push_back(animal);
            continue;
        }
        auto* b = animal->getComponent<game::AnimalBehaviour>();
        if (!b) continue;
        const auto wanted = others ? game::AnimalTypeEnum::OTHER : game::AnimalTypeEnum::TARGET;
        if (b->type != wanted) continue;
        // Body shots make sense only against targets that demand a head shot, so the rest are
        // skipped.
        if (plan == AutoplayPlan::BodyShots && !b->HeadshotKill) continue;
        out.push_back(animal);
    }
    // The guards come last: where a captor holds a hostage, he must die before any of them.
    if (out.empty() || plan == AutoplayPlan::NpcFirst) out = std::move(npcs);
    return out;
}

bool AutoplayTargets::aimsAtHead(const engine::GameObject& animal, AutoplayPlan plan) {
    auto* b = animal.getComponent<game::AnimalBehaviour>();
    // The head collider must exist as well, so that the caller does not take a body point for a
    // head shot.
    return plan == AutoplayPlan::Hunt && b && b->HeadshotKill && headCollider(animal);
}

engine::Vec3 AutoplayTargets::aimPoint(const engine::GameObject& animal, bool head) {
    const auto centre = [](const engine::Collider* c) { return c->transform().transformPoint(c->center); };
    const engine::Collider* c = aimCollider(animal, head);
    // With no collider to go by, the object's own position has to serve.
    if (!c) return animal.transform().position();
    const engine::Collider* top = head ? nullptr : headCollider(animal);
    // The body's centre may be hidden behind the door, so the aim moves halfway to the head:
    // centres at heights 1.0 and 1.6 give 1.3.
    if (top && seated(animal)) return 0.5f * (centre(c) + centre(top));
    return centre(c);
}

float AutoplayTargets::aimRadius(const engine::GameObject& animal, bool head) {
    const engine::Collider* c = aimCollider(animal, head);
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(c)) return capsule->radius;
    // A vehicle's box: half its thinnest side, so the sight stays on it from any side.
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(c)) {
        const engine::Vec3 size = box->size * box->transform().lossyScale();
        // A box of 4 by 1.5 by 2 at scale 1 gives 0.75. The floor of 0.2 keeps a thin box from
        // demanding an aim too fine to hold.
        return std::max(0.2f, 0.5f * std::min({size.x, size.y, size.z}));
    }
    return 0.2f;
}

bool AutoplayTargets::inSight(engine::Vec3 eye, engine::Vec3 point, const engine::GameObject& animal,
                              engine::LayerMask mask) {
    const engine::Vec3 to = point - eye;
    const float distance = glm::length(to);
    // The direction below is divided by this distance, so a point at the eye itself is refused.
    if (distance < 1e-3f) return false;
    // The ray runs 2 units past the point, so a surface lying slightly behind it is still struck.
    auto hits = engine::Physics::raycastAll(eye, to / distance, distance + 2.0f, mask);
    // The loop below takes the first hit as the nearest, so the hits are put in order of distance.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const auto& hit : hits) {
        const engine::GameObject* struck = hit.object.get();
        if (struck && struck->compareTag("Water")) continue;
        // The first hit that is not water decides: an obstacle in front blocks the shot even if
        // the animal stands right behind it.
        return partOf(struck, animal);
    }
    return false;
}

std::optional<engine::Vec3> AutoplayTargets::groundSpot(engine::Vec3 eye, engine::Vec3 forward,
                                                        const game::LevelScript& level,
                                                        engine::LayerMask mask, std::mt19937& random) {
    engine::Vec3 flat{forward.x, 0.0f, forward.z};
    // Looking straight up or down leaves no horizontal direction to normalize, so a fixed one
    // stands in.
    if (glm::length(flat) < 1e-3f) flat = engine::kForward;
    flat = glm::normalize(flat);
    // Radians to either side of the look, about 34 degrees.
    std::uniform_real_distribution<float> turn(-0.6f, 0.6f);
    std::uniform_real_distribution<float> reach(kMissDistance, 6.0f * kMissDistance);
    // Of the spots found, the one needing the least turn: the look limits may not reach a steep one.
    std::optional<engine::Vec3> best;
    float bestTurn = 0.0f;
    // An attempt that fails any test below is simply dropped; if all 24 fail, the result is empty
    // and the caller has no miss spot.
    for (int attempt = 0; attempt < 24; ++attempt) {
        const float a = turn(random);
        // Turns the flat look about the vertical axis and keeps its length: with the look along +z
        // and a = 0.6, this gives roughly (0.56, 0, 0.83).
        const engine::Vec3 dir{flat.x * std::cos(a) + flat.z * std::sin(a), 0.0f,
                               -flat.x * std::sin(a) + flat.z * std::cos(a)};
        // The probe starts 40 above eye height and falls 120, so it finds ground from 40 above the
        // eye down to 80 below it.
        const engine::Vec3 above = eye + dir * reach(random) + engine::Vec3{0.0f, 40.0f, 0.0f};
        auto ground =
            engine::Physics::raycast(above, {0, -1, 0}, 120.0f, engine::LayerMask::of({kSceneryLayer}));
        if (!ground) continue;
        // The shot must strike scenery or water on its way, or it raises no miss; where it strikes is the
        // spot.
        const engine::Vec3 to = ground->point - eye;
        auto first = engine::Physics::raycast(eye, glm::normalize(to), glm::length(to) + 2.0f, mask);
        // -1 stands for a shot that strikes nothing and matches neither layer, so the spot is
        // rejected.
        const int struck = first && first->object ? first->object->layer() : -1;
        if (struck != kSceneryLayer && struck != kWaterLayer) continue;
        bool clear = true;
        for (const auto* list : {&level._animals, &level._otherAnimals}) {
            for (const auto& ref : *list) {
                const engine::GameObject* animal = ref.get();
                // Dead animals that are still active count too, since only activity is checked.
                if (animal && animal->activeInHierarchy() &&
                    glm::length(animal->transform().position() - first->point) < kMissClearance)
                    clear = false;
            }
        }
        // The size of the aiming error from the current look to the spot; from here to the end of
        // the loop body this name hides the distribution above.
        const float turn = glm::length(AutoplayAim::error({eye, forward}, first->point));
        if (clear && (!best || turn < bestTurn)) {
            best = first->point;
            bestTurn = turn;
        }
    }
    return best;
}

}  // namespace app
