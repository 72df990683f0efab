#include "app/AutoplayBot.h"

#include "app/AutoplayTargets.h"
#include "app/LevelStart.h"
#include "app/ScriptedPresses.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/weapon/WeaponBehavior.h"

#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

using SingleSceneTemplate::Constants;

// Time for the gun to come up after the objective screen closes.
constexpr double kReadySeconds = 1.0;
// Frames from a press on the fire button to the shot's ray.
constexpr double kFireLatencyFrames = 1.0;
constexpr double kAfterShotSeconds = 0.3;
// Far enough that the scope helps; the slider is dragged once per level.
constexpr float kZoomFromDistance = 25.0f;
constexpr float kZoomWhenWithinDegrees = 4.0f;
// A predicted pass this close is worth waiting for: the aim is checked again every frame on the way.
constexpr float kAmbushShare = 1.5f;
constexpr float kAmbushDegrees = 0.25f;
constexpr double kAmbushSeconds = 1.2;
constexpr int kStalledDrags = 3;
// Targets crossing the view faster than this are followed with the finger held down.
constexpr float kPursuitFromDegreesPerSecond = 0.6f;
constexpr float kPursuitWithinDegrees = 3.0f;
constexpr float kPursuitGain = 0.3f;
constexpr double kUnreachableSeconds = 4.0;

bool outcomeShown() {
    nlohmann::json facts = nlohmann::json::object();
    LevelStart::extendReport(facts);
    return facts.value("outcome", std::string("running")) != "running";
}

}  // namespace

AutoplayBot::AutoplayBot(engine::ScriptedInput& input, AutoplayGoal goal, unsigned seed)
    : input_(input),
      goal_(std::move(goal)),
      plan_(goal_.plan),
      random_(seed),
      aim_(input, kLookFinger),
      zoom_(input, kZoomFinger) {
    game::WeaponBehavior::onFireOneShot.add(this, &AutoplayBot::countShot);
}

AutoplayBot::~AutoplayBot() {
    game::WeaponBehavior::onFireOneShot.remove(this, &AutoplayBot::countShot);
}

void AutoplayBot::countShot() {
    ++shots_;
    lastShotAt_ = now_;
}

void AutoplayBot::frameStart(engine::World& world) {
    if (finished_) return;
    engine::SceneManager* scenes = engine::SceneManager::of(world);
    game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
    if (!scenes || scenes->activeScene() != Constants::sceneName(Constants::SceneNameEnum::GamePlayScene) ||
        !gpm) {
        // Once the level has been played, leaving its scene ends the run as well.
        finished_ = started_;
        return;
    }
    if (outcomeShown()) {
        finished_ = true;
        return;
    }
    engine::Camera* camera = engine::Camera::main(world);
    game::LevelScript* level = gpm->_currentLevelScript.get();
    if (!camera || !level) return;
    const double now = world.clock().time();
    ride_.follow(*level);
    const AutoplaySight sight = sightOf(camera->transform());
    aim_.observe(ride_.sight(sight), now);
    if (!started_) {
        if (press(world, Constants::TAG_BTN_OBJECTIVE_START)) {
            started_ = true;
            busyUntil_ = now + kReadySeconds;
        }
        return;
    }
    const float scale = world.clock().timeScale();
    if ((scale > 0.0f && scale < 0.999f) || level->isSlowMotion) {
        sawBulletTime_ = true;
        aim_.release();
        return;
    }
    if (now < busyUntil_ || !input_.idle()) return;
    if (reloadIfEmpty(world, now)) return;
    play(world, *level, sight, now);
}

void AutoplayBot::play(engine::World& world, game::LevelScript& level, const AutoplaySight& sight,
                       double now) {
    if (plan_ == AutoplayPlan::Provoke) {
        const bool guarded = !AutoplayTargets::candidates(level, AutoplayPlan::NpcFirst).empty();
        plan_ = guarded ? AutoplayPlan::NpcFirst : AutoplayPlan::MissThenWait;
    }
    // One guard's death brings that fail about; a further shot could only muddle it.
    if (plan_ == AutoplayPlan::NpcFirst && level.killCount > 0) {
        aim_.release();
        return;
    }
    switch (plan_) {
        case AutoplayPlan::Provoke:
            return;
        case AutoplayPlan::Idle:
            return;
        case AutoplayPlan::MissThenWait: {
            if (shots_ > 0 || noMissSpot_) return;
            if (!missSpot_)
                missSpot_ = AutoplayTargets::groundSpot(sight.eye, sight.forward, level, shotMask(), random_);
            if (!missSpot_) {
                noMissSpot_ = true;
                engine::log::warn("Autoplay: no open ground to miss into; waiting instead");
                return;
            }
            engage(world, sight, nullptr, *missSpot_, 0.5f, now);
            return;
        }
        case AutoplayPlan::Hunt:
            if (objectiveReached(level)) {
                aim_.release();
                return;
            }
            [[fallthrough]];
        case AutoplayPlan::KillOther:
        case AutoplayPlan::BodyShots:
        case AutoplayPlan::NpcFirst: {
            engine::GameObject* animal = chooseTarget(level, sight, now);
            if (!animal) {
                aim_.release();
                return;
            }
            const bool head = AutoplayTargets::aimsAtHead(*animal, plan_);
            engage(world, sight, animal, AutoplayTargets::aimPoint(*animal, head),
                   AutoplayTargets::aimRadius(*animal, head), now);
            return;
        }
    }
}

bool AutoplayBot::reloadIfEmpty(engine::World& world, double now) {
    game::WeaponBehavior* gun = weapon();
    if (!gun || !gun->doReload || gun->bulletsLeft > 0 || gun->isReloading() || gun->ammo <= 0) return false;
    if (!press(world, "ReloadButton")) return false;
    busyUntil_ = now + gun->reloadTime + 0.2;
    return true;
}

engine::GameObject* AutoplayBot::chooseTarget(const game::LevelScript& level, const AutoplaySight& sight,
                                              double now) {
    auto candidates = AutoplayTargets::candidates(level, plan_);
    // A sniper taking aim comes before everyone else.
    const auto urgent = [](const engine::GameObject* c) { return AutoplayTargets::urgent(*c); };
    if (std::any_of(candidates.begin(), candidates.end(), urgent))
        std::erase_if(candidates, [&](const engine::GameObject* c) { return !urgent(c); });
    if (engine::GameObject* current = target_.get();
        current && std::find(candidates.begin(), candidates.end(), current) != candidates.end())
        return current;
    // In sight first, then the least turn away.
    engine::GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::GameObject* animal : candidates) {
        if (animal == unreachable_.get() && now < unreachableUntil_ && candidates.size() > 1) continue;
        const bool head = AutoplayTargets::aimsAtHead(*animal, plan_);
        const engine::Vec3 point = AutoplayTargets::aimPoint(*animal, head);
        const float turn = glm::length(AutoplayAim::error(sight, point));
        const bool seen = AutoplayTargets::inSight(sight.eye, point, *animal, shotMask());
        const float score = turn + (seen ? 0.0f : 1000.0f);
        if (score < bestScore) {
            bestScore = score;
            best = animal;
        }
    }
    target_.reset(best);
    tracker_.reset();
    return best;
}

void AutoplayBot::engage(engine::World& world, const AutoplaySight& worldSight, engine::GameObject* animal,
                         engine::Vec3 worldPoint, float radius, double now) {
    // Aimed in the frame of the ride, if any; the world's own is for what stands in the way.
    const AutoplaySight sight = ride_.sight(worldSight);
    const engine::Vec3 point = ride_.point(worldPoint);
    tracker_.sample(point, now);
    if (aim_.stalledDrags() >= kStalledDrags) {
        // Out of the look limits: another target, or another spot of ground.
        aim_.forgetStall();
        if (animal) {
            unreachable_.reset(animal);
            unreachableUntil_ = now + kUnreachableSeconds;
        }
        target_.reset();
        missSpot_.reset();
        return;
    }
    const double dt = std::max(static_cast<double>(world.clock().deltaTime()), 1e-4);
    const float distance = std::max(glm::length(point - sight.eye), 1.0f);
    const engine::Vec2 errorNow = AutoplayAim::error(sight, point);
    const double latency = kFireLatencyFrames * dt;
    const engine::Vec3 atShot = tracker_.predictSoon(latency);
    const engine::Vec2 e = AutoplayAim::error(sight, atShot);
    // How fast the target crosses a still view, degrees per second.
    const engine::Vec2 drift =
        (AutoplayAim::error(sight, tracker_.predictSoon(latency + dt)) - e) / static_cast<float>(dt);
    const float geometric = glm::degrees(std::atan(radius * 0.5f / distance));

    if (animal && distance > kZoomFromDistance && glm::length(errorNow) < kZoomWhenWithinDegrees &&
        !zoom_.done()) {
        aim_.release();
        if (!aim_.settled()) return;
        const float fraction = std::clamp(distance / 100.0f, 0.4f, 1.0f);
        const bool wasZoomed = zoom_.zoomed();
        if (zoom_.step(world, fraction) == AutoplayZoom::State::Working) return;
        if (!wasZoomed && zoom_.zoomed()) {
            // The scope slows the look: feel the new sensitivity before the fine aim.
            aim_.probe(engine::Screen::size(), now);
            return;
        }
    }

    if (glm::length(drift) > kPursuitFromDegreesPerSecond && glm::length(errorNow) < kPursuitWithinDegrees) {
        // Follow the moving target with the finger down and fire once the sight sits on it.
        // The sight and the target both move until the shot's frame: judge the error as it will be then.
        const engine::Vec2 rate =
            havePursuitError_ ? (errorNow - pursuitError_) / static_cast<float>(dt) : engine::Vec2{0.0f};
        pursuitError_ = errorNow;
        havePursuitError_ = true;
        const engine::Vec2 atFire = errorNow + rate * static_cast<float>(latency);
        if (havePursuitError_ && glm::length(atFire) < std::max(geometric, 0.01f) &&
            fire(world, worldSight, animal, worldPoint, now)) {
            havePursuitError_ = false;
            return;
        }
        aim_.follow(drift * static_cast<float>(dt) + errorNow * kPursuitGain, engine::Screen::size());
        return;
    }
    havePursuitError_ = false;
    aim_.release();
    if (!aim_.settled()) return;
    // A fast crossing moves more than the target's width per frame: the frame nearest the centre fires.
    const float tolerance = std::max({geometric, 0.55f * glm::length(drift) * static_cast<float>(dt), 0.01f});
    if (glm::length(e) < tolerance) {
        fire(world, worldSight, animal, ride_.world(atShot), now);
        return;
    }
    const float speed2 = glm::dot(drift, drift);
    if (speed2 > 1e-4f) {
        const float closest = -glm::dot(e, drift) / speed2;
        if (closest > 0.0f && closest < kAmbushSeconds &&
            glm::length(e + drift * closest) < std::max(tolerance * kAmbushShare, kAmbushDegrees))
            return;
    }
    const engine::Vec3 lead = tracker_.predict(latency + aim_.cycleSeconds() + 0.1);
    aim_.turn(AutoplayAim::error(sight, lead), engine::Screen::size(), now);
}

bool AutoplayBot::fire(engine::World& world, const AutoplaySight& sight, engine::GameObject* animal,
                       engine::Vec3 point, double now) {
    if (animal && !AutoplayTargets::inSight(sight.eye, point, *animal, shotMask())) {
        // Something stands in the way: try another target, or this one again from scratch.
        target_.reset();
        busyUntil_ = now + kAfterShotSeconds;
        return false;
    }
    if (const game::WeaponBehavior* gun = weapon(); gun && now - lastShotAt_ < gun->fireRate) return false;
    if (!press(world, "FireButton")) return false;
    busyUntil_ = now + kAfterShotSeconds;
    return true;
}

bool AutoplayBot::objectiveReached(const game::LevelScript& level) const {
    return level.killCount >=
           SingleSceneTemplate::EconomyManager::killCount(game::SessionManager::currentLevelNumber());
}

bool AutoplayBot::press(engine::World& world, const std::string& tag) {
    engine::Button* button = ScriptedPresses::findActiveButton(world, tag);
    if (!button) return false;
    ScriptedPresses::press(input_, *button, kButtonFinger);
    return true;
}

game::WeaponBehavior* AutoplayBot::weapon() const {
    game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
    kit::WeaponRack* rack = gpm ? gpm->playerWeapons.get() : nullptr;
    return rack ? dynamic_cast<game::WeaponBehavior*>(rack->currentWeaponBehavior()) : nullptr;
}

AutoplaySight AutoplayBot::sightOf(const engine::Transform& camera) const {
    // The ray leaves the camera along the gun's line, which the scope's sway does not move.
    const game::WeaponBehavior* gun = weapon();
    const engine::Transform* line =
        gun ? (gun->myTransform ? gun->myTransform.get() : &gun->transform()) : &camera;
    return {camera.position(), line->forward()};
}

engine::LayerMask AutoplayBot::shotMask() const {
    const game::WeaponBehavior* gun = weapon();
    return gun ? gun->bulletMask : engine::LayerMask::all();
}

}  // namespace app
