/*
 * Plays one level with a single animal that the test itself puts there, and follows it from its
 * first reaction to its end. The deer tests give it a path and watch idling, alert, flight and the
 * failed level that follows an escape; the duck tests shoot a bird and follow its fall onto land
 * or through water. Animals are loaded from scene data like those of a real level and then entered
 * in the level's own list. Timings are checked just before and just after the moment a change is
 * due.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using game::AnimalAnimEnum;
using game::AnimalBehaviour;
using SingleSceneTemplate::Constants;
using namespace scenario;

// Level 0 in Day mode, emptied of its own animals and paths so that only the animal a test places
// there plays a part.
class AnimalScenario : public DayLevelScenario {
protected:
    void SetUp() override {
        // An assertion that fails in the base only leaves the base's function; this wrapper ends
        // the set-up too, before `level` and `gpm` are used.
        ASSERT_NO_FATAL_FAILURE(DayLevelScenario::SetUp());
        level->_animals.clear();
        level->_otherAnimals.clear();
        level->_sMs.clear();
        vantage = gpm->_playerTransforms[0]->position();
    }

    // The point of the level's ground straight below (or above) `p`.
    engine::Vec3 groundAt(engine::Vec3 p) {
        // Starts 60 above the point and reaches 140 below it, so the height passed in need only be
        // roughly right. Only layer 0 is struck.
        auto hit =
            engine::Physics::raycast({p.x, p.y + 60.0f, p.z}, {0, -1, 0}, 200.0f, engine::LayerMask::of({0}));
        EXPECT_TRUE(hit) << "the level's terrain under the spot";
        // The expectation has already marked the failure; returning the point itself lets the
        // caller finish.
        if (!hit) return p;
        EXPECT_EQ(hit->object->tag(), "Ground");
        return hit->point;
    }

    // A shipped animal placed the way level data places one, under the level object; with `escapeTo` it
    // gets a path along the ground whose last waypoint is its escape point.
    AnimalBehaviour* spawn(const std::string& prefab, const std::string& name, engine::Vec3 at,
                           std::optional<engine::Vec3> escapeTo = std::nullopt) {
        nlohmann::json animal = {{"prefab", "prefabs/animals/" + prefab},
                                 {"name", name},
                                 {"transform", {{"position", {at.x, at.y, at.z}}}}};
        nlohmann::json objects = nlohmann::json::array();
        if (escapeTo) {
            // The middle waypoint is dropped onto the terrain as well, so the path follows a rise
            // or dip between its ends.
            const engine::Vec3 mid = groundAt((at + *escapeTo) * 0.5f);
            const engine::Vec3 end = groundAt(*escapeTo);
            nlohmann::json points = {{at.x, at.y, at.z}, {mid.x, mid.y, mid.z}, {end.x, end.y, end.z}};
            // The path goes in before the animal that refers to it, which also leaves the animal
            // last in the list.
            objects.push_back(
                {{"name", name + "Path"}, {"components", {{{"type", "SplinePath"}, {"points", points}}}}});
            nlohmann::json escape = {{"target", "."},
                                     {"component", "AnimalBehaviour"},
                                     {"method", "animalEscaped"},
                                     {"arg", {{"object", "."}}}};
            // The path is a sibling under the level object, hence the step up. There is one event
            // list for each of the three waypoints, and only the last calls the escape.
            animal["components"] = {
                {{"type", "SplineMover"},
                 {"path", "../" + name + "Path"},
                 {"events", {nlohmann::json::array(), nlohmann::json::array(), {escape}}}}};
        }
        objects.push_back(animal);
        const engine::LoadResult loaded = engine::SceneLoader::load(game.world(), {{"objects", objects}},
                                                                    name + ".json", &level->transform());
        EXPECT_TRUE(loaded.ok);
        EXPECT_EQ(loaded.errors, 0);
        // The last root is the animal, with or without a path in front of it.
        engine::GameObject* root = loaded.roots.empty() ? nullptr : loaded.roots.back();
        auto* b = root ? root->getComponent<AnimalBehaviour>() : nullptr;
        // Entered by hand because the set-up emptied this list. Null is returned if the load gave
        // no animal, so callers assert on the result.
        if (b) level->_animals.emplace_back(root);
        return b;
    }

    bool playing(AnimalBehaviour* animal, const char* clip) {
        return animal->_animationComp && animal->_animationComp->isPlaying(clip);
    }
    engine::Transform& camera() { return engine::Camera::main(game.world())->transform(); }
    std::string failHint() { return game.text(kFail + "/Panel/Hint"); }

    engine::Vec3 vantage{0.0f};
};

TEST_F(AnimalScenario, AnIdleDeerAlertedByAShotPlaysAlertThenRunsAndItsEscapeFailsTheLevel) {
    // Well left of where the gun points at the start, so that the shot goes elsewhere.
    AnimalBehaviour* deer = spawn("RedStag", "Stag", groundAt(vantage + engine::Vec3(-25, 0, 40)),
                                  vantage + engine::Vec3(-45, 0, 40));
    ASSERT_NE(deer, nullptr);
    // A minute is far longer than the test runs, so any movement must come from the alert and not
    // from the deer's own wandering.
    deer->timeBeforeWalk = 60;
    deer->timeBeforeRun = 3;
    deer->_runSpeed = 10;
    engine::SplineMover* path = deer->_spMove.get();
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    EXPECT_TRUE(playing(deer, "Idle"));

    ASSERT_TRUE(game.press("FireButton"));
    // Looked at after 1.85 s and again after 2.1 s, to bracket the 2 s delay.
    game.seconds(1.85);
    EXPECT_FALSE(deer->isAlerted) << "the level alerts its animals 2 s after the shot";
    game.seconds(0.25);
    EXPECT_TRUE(deer->isAlerted);
    EXPECT_TRUE(playing(deer, "Alert"));
    EXPECT_FALSE(path->isMoving());
    // The run is due 3 s after the alert, about 5 s after the shot: at 4.9 s it still stands, at
    // 5.2 s it runs.
    game.seconds(2.8);
    EXPECT_FALSE(deer->isRunning);
    EXPECT_FALSE(path->isMoving());
    game.seconds(0.3);
    EXPECT_TRUE(deer->isRunning);
    EXPECT_TRUE(playing(deer, "Run"));
    EXPECT_TRUE(path->isMoving());
    EXPECT_FLOAT_EQ(path->speed, 10.0f);

    // Some 20 units at a speed of 10 take about 2 s, so 5 s is ample.
    ASSERT_TRUE(game.stepUntil([&] { return !path->isMoving(); }, 5.0)) << "reaches its escape point";
    // Reaching the end does not fail the level at once; the screen is up about 3 s later.
    EXPECT_FALSE(game.isActive(kFail));
    game.seconds(3.1);
    EXPECT_TRUE(game.isActive(kFail));
    EXPECT_EQ(failHint(), "You are Too SLOW, Pick UP the PACE!");
    EXPECT_EQ(game.errorsLogged(), 0u);
}

// No shot is fired, so the deer leaves by its own timer after 1 s. Its way is about 22.4 units,
// which at a speed of 8 takes roughly 2.8 s, and the hint must differ from that of an alerted
// escape.
TEST_F(AnimalScenario, ADeerThatWalksOffUnalertedFailsTheLevelWithTheHiddenHint) {
    AnimalBehaviour* deer =
        spawn("Doe", "Doe", groundAt(vantage + engine::Vec3(-25, 0, 40)), vantage + engine::Vec3(-45, 0, 50));
    ASSERT_NE(deer, nullptr);
    deer->timeBeforeWalk = 1;
    deer->_walkSpeed = 8;
    engine::SplineMover* path = deer->_spMove.get();
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    game.seconds(1.2);
    EXPECT_TRUE(playing(deer, "Walk"));
    EXPECT_TRUE(path->isMoving());
    EXPECT_FLOAT_EQ(path->speed, 8.0f);
    ASSERT_TRUE(game.stepUntil([&] { return !path->isMoving(); }, 5.0));
    game.seconds(3.1);
    EXPECT_TRUE(game.isActive(kFail));
    EXPECT_FALSE(deer->isAlerted);
    EXPECT_EQ(failHint(), "Too Slow. Animals are hidden now.");
    EXPECT_EQ(game.errorsLogged(), 0u);
}

// A duck in the crosshair, fifteen units out and well above the ground, shot with the fire button.
class DuckScenario : public AnimalScenario {
protected:
    AnimalBehaviour* duckInSight() {
        // Look up first, so that the duck has some way to fall.
        const engine::Vec2 screen = engine::Screen::size();
        const engine::Vec2 from{screen.x * 0.3f, screen.y * 0.4f};
        game.drag(from, from + engine::Vec2(0.0f, screen.y * 0.3f), 6);
        game.seconds(0.5);
        const engine::Vec3 at = camera().position() + camera().forward() * 15.0f;
        AnimalBehaviour* duck = spawn("Duck", "Duck", at);
        if (!duck) return nullptr;
        // Its body, not its feet, on the line of sight.
        engine::Transform& t = duck->transform();
        const auto* body = duck->gameObject().getComponent<engine::CapsuleCollider>();
        // Shifts the root by the distance between it and the body's centre: with a centre 0.3
        // above the root, the root ends 0.3 below the aimed point.
        t.setPosition(at - (t.transformPoint(body->center) - t.position()));
        EXPECT_GT(at.y - groundAt(at).y, 6.0f) << "the duck flies well above the ground";
        return duck;
    }

    // Fires, then waits for the bird to come down; the height it lies at.
    std::optional<float> shootAndLand(AnimalBehaviour* duck) {
        auto* body = duck->gameObject().getComponent<engine::Rigidbody>();
        EXPECT_TRUE(game.press("FireButton"));
        EXPECT_TRUE(duck->isDead) << "one hit of the first gun kills";
        EXPECT_TRUE(playing(duck, "Falling"));
        EXPECT_FALSE(body->isKinematic);
        // Taken right after the shot, to show below that the bird has really lost height.
        const float shotAt = duck->transform().position().y;
        game.seconds(0.3);
        EXPECT_LT(duck->transform().position().y, shotAt) << "it falls";
        EXPECT_FALSE(playing(duck, "Death"));
        // Death may start only on landing, so waiting for it is waiting for the ground. An empty
        // result tells a bird that never landed from one at some height.
        if (!game.stepUntil([&] { return playing(duck, "Death"); }, 6.0)) return std::nullopt;
        EXPECT_TRUE(game.stepUntil([&] { return body->isKinematic; }, 2.0)) << "it lies where it landed";
        EXPECT_EQ(duck->_currentAnimstate, AnimalAnimEnum::Death);
        return duck->transform().position().y;
    }
};

TEST_F(DuckScenario, ADuckShotOverLandFallsAndLandsOnTheGround) {
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    AnimalBehaviour* duck = duckInSight();
    ASSERT_NE(duck, nullptr);
    // Measured before the shot, under the spot where the duck hangs.
    const float groundY = groundAt(duck->transform().position()).y;
    const std::optional<float> restY = shootAndLand(duck);
    ASSERT_TRUE(restY) << "it never played Death";
    // The resting height may lie from 0.6 below to 0.5 above the ground point.
    EXPECT_LT(*restY - groundY, 0.5f) << "down on the ground, not hanging above it";
    EXPECT_GT(*restY, groundY - 0.6f);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(DuckScenario, ADuckShotOverTheLakeSinksToTheLakeBed) {
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    AnimalBehaviour* duck = duckInSight();
    ASSERT_NE(duck, nullptr);
    // A lake under the duck: its surface on the water layer, deeper than the landing distance, over the
    // terrain as its bed.
    const engine::Vec3 bed = groundAt(duck->transform().position());
    engine::GameObject* water = game.world().createObject("Lake", &level->transform());
    water->setLayer(AnimalBehaviour::kWaterLayer);
    water->setTag("Water");
    // The duck is more than 6 above the ground, so a surface at 4 still leaves it over 2 units of
    // air to fall through first.
    const float surfaceY = bed.y + 4.0f;
    water->transform().setPosition({bed.x, surfaceY, bed.z});
    auto* surface = water->addComponent<engine::BoxCollider>();
    surface->size = {30.0f, 0.2f, 30.0f};
    // A trigger does not hold bodies up, so the bird can sink through the surface.
    surface->isTrigger = true;
    const std::optional<float> restY = shootAndLand(duck);
    ASSERT_TRUE(restY) << "it never played Death";
    // Less than 3 above the bed, which rules out a landing on the water; the next check asks for
    // the bed itself.
    EXPECT_LT(*restY, surfaceY - 1.0f) << "under the water surface";
    EXPECT_LT(*restY - bed.y, 0.5f) << "on the lake bed";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
