#pragma once

#include "app/AutoplayAim.h"
#include "app/AutoplayGoal.h"
#include "app/AutoplayRide.h"
#include "app/AutoplayTracker.h"
#include "app/AutoplayZoom.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <optional>
#include <random>
#include <string>

namespace engine {
class GameObject;
class ScriptedInput;
class Transform;
}  // namespace engine

namespace game {
class LevelScript;
class WeaponBehavior;
}  // namespace game

namespace app {

// Plays the running level through the input a player has: it presses the objective's start button,
// drags over the look area to aim, drags the zoom slider, and presses the on-screen fire and reload
// buttons. It reads where things are to aim and what the HUD and screens show; it never calls into
// the game to change anything. It stops acting once the complete or fail screen shows.
class AutoplayBot : public engine::System {
public:
    static constexpr int kLookFinger = 3;
    static constexpr int kZoomFinger = 4;
    static constexpr int kButtonFinger = 5;

    AutoplayBot(engine::ScriptedInput& input, AutoplayGoal goal, unsigned seed);
    ~AutoplayBot() override;
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    void frameStart(engine::World& world) override;

    const AutoplayGoal& goal() const { return goal_; }
    bool finished() const { return finished_; }
    int shots() const { return shots_; }
    bool sawBulletTime() const { return sawBulletTime_; }
    bool zoomed() const { return zoom_.zoomed(); }

private:
    void countShot();
    void play(engine::World& world, game::LevelScript& level, const AutoplaySight& sight, double now);
    bool reloadIfEmpty(engine::World& world, double now);
    engine::GameObject* chooseTarget(const game::LevelScript& level, const AutoplaySight& sight, double now);
    void engage(engine::World& world, const AutoplaySight& sight, engine::GameObject* animal,
                engine::Vec3 point, float radius, double now);
    // Presses fire when nothing stands between the sight and the target; false when it did not.
    bool fire(engine::World& world, const AutoplaySight& sight, engine::GameObject* animal,
              engine::Vec3 point, double now);
    bool objectiveReached(const game::LevelScript& level) const;
    bool press(engine::World& world, const std::string& tag);
    game::WeaponBehavior* weapon() const;
    engine::LayerMask shotMask() const;
    AutoplaySight sightOf(const engine::Transform& camera) const;

    engine::ScriptedInput& input_;
    AutoplayGoal goal_;
    // The goal's plan, a provocation settled on once the level shows whether it has guards.
    AutoplayPlan plan_;
    std::mt19937 random_;
    AutoplayAim aim_;
    AutoplayZoom zoom_;
    AutoplayTracker tracker_;
    AutoplayRide ride_;
    engine::Ref<engine::GameObject> target_;
    std::optional<engine::Vec3> missSpot_;
    engine::Ref<engine::GameObject> unreachable_;
    double unreachableUntil_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool sawBulletTime_ = false;
    bool noMissSpot_ = false;
    double busyUntil_ = 0;
    int shots_ = 0;
    double lastShotAt_ = -1.0e9;
    double now_ = 0;
    // The last frame's error while following a target, for the error's rate.
    engine::Vec2 pursuitError_{0.0f};
    bool havePursuitError_ = false;
};

}  // namespace app
