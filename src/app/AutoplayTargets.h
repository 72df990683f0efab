#pragma once

#include "app/AutoplayGoal.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

#include <optional>
#include <random>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {
class LevelScript;
}

namespace app {

// What the bot may shoot at and where, read from the level as the player sees it: the objects, their
// colliders and what stands in the line of fire. Nothing here changes the game.
class AutoplayTargets {
public:
    // The living animals `plan` shoots at: counted targets (explosive vehicles and drones included) for a
    // hunt, the head-shot-only targets for body shots, the animals that are not targets for KillOther.
    // Counted armed NPCs are a hunt's targets once no other is left, and NpcFirst's only ones.
    static std::vector<engine::GameObject*> candidates(const game::LevelScript& level, AutoplayPlan plan);
    // An explosive lives until it detonates, an armed NPC until its health runs out.
    static bool alive(const engine::GameObject& animal);
    // An enemy sniper whose laser sight is still there: he kills the player unless he dies first.
    static bool urgent(const engine::GameObject& target);
    // Whether the plan aims at this animal's head rather than its body.
    static bool aimsAtHead(const engine::GameObject& animal, AutoplayPlan plan);
    // The centre of the animal's head collider or of its body collider.
    static engine::Vec3 aimPoint(const engine::GameObject& animal, bool head);
    // The radius of that collider, for the aiming tolerance.
    static float aimRadius(const engine::GameObject& animal, bool head);
    // The first thing a shot from `eye` towards `point` strikes, water surfaces aside, is part of `animal`.
    static bool inSight(engine::Vec3 eye, engine::Vec3 point, const engine::GameObject& animal,
                        engine::LayerMask mask);
    // A spot of ground or water ahead, clear of every animal and within an easy turn, where a shot is a
    // plain miss.
    static std::optional<engine::Vec3> groundSpot(engine::Vec3 eye, engine::Vec3 forward,
                                                  const game::LevelScript& level, engine::LayerMask mask,
                                                  std::mt19937& random);
};

}  // namespace app
