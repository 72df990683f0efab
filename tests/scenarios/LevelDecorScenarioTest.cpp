/*
 * Checks the moving scenery of three levels: birds that can't be hit, a wind pump wheel that
 * turns, and a thunderstorm with its own sky, rain or snow, and lightning. The fixture's start
 * plays a level past its objective screen and stores the index, which find then puts in front of
 * each object path, so start has to run before any lookup. The tests sample positions, particles
 * or gathered lighting, let the game run on and compare. The storm test repeats this for the day,
 * snow and night modes.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/AtmosphereOverride.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SceneLighting.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/level/mechanics/LightningStrike.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/vehicles/Rotate.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SingleSceneTemplate::Constants;
using testing_support::GameHarness;
using namespace scenario;

constexpr int kMeadowStags = 1;
constexpr int kCattleCountry = 4;
constexpr int kThunderstorm = 13;

// A level started in a mode, past its objective screen.
class Decor : public ::testing::Test {
protected:
    void start(int index, const char* mode) {
        this->index = index;
        level = scenario::playLevel(game, index, mode);
        ASSERT_NE(level, nullptr);
    }
    engine::GameObject* find(const std::string& path) { return game.find(levelPath(index) + "/" + path); }
    // Gathers anew from the world's render registry on each call, so two results taken at
    // different moments, as in the storm test, can be compared.
    engine::SceneLighting lighting() {
        return engine::SceneLighting::gather(*engine::RenderRegistry::of(game.world()));
    }

    GameHarness game;
    int index = 0;
    game::LevelScript* level = nullptr;
};

template <typename T>
bool anyBelow(engine::GameObject& root) {
    return !root.getComponentsInChildren<T>(true).empty();
}

// Compares by identity, not by name. A null `go` would match an empty reference in the list, so
// pass the address of a live object.
bool listed(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* go) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == go; });
}

// The birds over the meadow are scenery: they fly and flap, but nothing in them can be struck or counted.
TEST_F(Decor, BirdsOverTheMeadowFlyWithNothingToStrikeAndAShotAtOneCountsNothing) {
    ASSERT_NO_FATAL_FAILURE(start(kMeadowStags, "day"));
    engine::GameObject* birds = find("Birds");
    ASSERT_NE(birds, nullptr);
    const auto flock = birds->transform().children();
    ASSERT_GE(flock.size(), 3u);
    // Runs parallel to `flock`: entry i is the start position of bird i.
    std::vector<engine::Vec3> before;
    for (engine::Transform* t : flock) {
        engine::GameObject& bird = t->gameObject();
        SCOPED_TRACE(bird.name());
        EXPECT_FALSE(anyBelow<game::AnimalBehaviour>(bird));
        EXPECT_FALSE(anyBelow<game::TovanAnimalDamage>(bird));
        EXPECT_FALSE(anyBelow<engine::Collider>(bird));
        EXPECT_TRUE(anyBelow<engine::MeshRenderer>(bird));
        EXPECT_FALSE(listed(level->_animals, &bird) || listed(level->_otherAnimals, &bird));
        // `_sMs` holds components rather than objects, so `listed` does not fit and the owner of
        // each entry is compared instead.
        EXPECT_FALSE(std::any_of(level->_sMs.begin(), level->_sMs.end(),
                                 [&](const auto& m) { return m && &m->gameObject() == &bird; }));
        EXPECT_TRUE(bird.getComponent<engine::Animation>()->isPlaying());
        before.push_back(t->position());
    }
    game.seconds(2.0);
    for (std::size_t i = 0; i < flock.size(); ++i) {
        // This is the straight line between start and end, not the length of the flight. A route
        // that curves back to its start within the two seconds would fail here even at full speed.
        EXPECT_GT(glm::length(flock[i]->position() - before[i]), 5.0f) << flock[i]->gameObject().name();
    }

    // Held still in the cross hairs, the first bird takes a shot.
    engine::Transform& bird = *flock[0];
    auto* wings = bird.gameObject().getComponent<engine::SplineMover>();
    // The aim is fixed on one point, so the bird must stand still until the shot is over; it is
    // resumed below to show that the shot did not stop it.
    wings->pause();
    auto camera = [&]() -> engine::Transform& { return engine::Camera::main(game.world())->transform(); };
    const engine::Vec3 body = bird.position() + engine::Vec3(0, 0.25f, 0);
    aimWithDrags(game, camera, body);
    const engine::Vec3 eye = camera().position();
    // Takes every hit along the line, not just the nearest, so a collider on a bird is found even
    // with something else in front of it. The message may use `struck` freely, as it is built only
    // on failure, when the pointer is not null.
    for (const auto& hit : engine::Physics::raycastAll(eye, glm::normalize(body - eye), 500.0f)) {
        const engine::GameObject* struck = hit.object.get();
        EXPECT_FALSE(struck && struck->transform().isChildOf(&birds->transform())) << struck->name();
    }
    ASSERT_TRUE(game.press("FireButton"));
    game.seconds(1.0);
    EXPECT_EQ(level->killCount, 0);
    EXPECT_FALSE(game.isActive(kComplete));
    wings->resume();
    const engine::Vec3 shotAt = bird.position();
    game.seconds(1.0);
    EXPECT_GT(glm::length(bird.position() - shotAt), 3.0f) << "it flies on";
    EXPECT_EQ(game.errorsLogged(), 0u);
}

// The pump's wheel turns on its own, kept out of the scenery batch that would freeze it.
TEST_F(Decor, TheWindPumpWheelTurns) {
    ASSERT_NO_FATAL_FAILURE(start(kCattleCountry, "day"));
    engine::GameObject* rotor = find("StaticEnvironment/Windmill0/Rotor");
    ASSERT_NE(rotor, nullptr);
    ASSERT_NE(rotor->getComponent<game::Rotate>(), nullptr);
    const auto blades = rotor->getComponentsInChildren<engine::MeshRenderer>();
    ASSERT_GE(blades.size(), 12u);
    for (auto* r : blades) EXPECT_TRUE(r->enabled()) << r->gameObject().name();
    const engine::Vec3 tip = blades.back()->transform().position();
    const engine::Vec3 axis = rotor->transform().forward();
    game.seconds(0.5);
    const engine::Vec3 moved = blades.back()->transform().position();
    EXPECT_GT(glm::length(moved - tip), 0.2f);
    // A point that turns about an axis stays in a plane at right angles to it, so its displacement
    // has no part along the axis. The next check adds that the axis itself has not tilted.
    EXPECT_NEAR(glm::dot(moved - tip, axis), 0.0f, 1e-3f) << "about its own axis";
    EXPECT_LT(glm::length(rotor->transform().forward() - axis), 1e-4f);
}

// A fixture of its own for the mode parameter, so that the Decor tests above are not repeated for
// each mode.
class Storm : public Decor, public ::testing::WithParamInterface<const char*> {};

// Rain falls in the day and night variants, the snow one keeps its snowfall; in each the storm's own sky
// is in force, and a strike still lights the moor.
TEST_P(Storm, RainOrSnowUnderTheStormSkyAndTheFlashesShowThroughIt) {
    const std::string mode = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(kThunderstorm, mode.c_str()));
    game.seconds(2.0);
    engine::GameObject* rain = find("DayNightEnv/Rain");
    engine::GameObject* snow = find("SnowEnv/Snowfall");
    ASSERT_TRUE(rain && snow);
    auto* drops = rain->getComponent<engine::ParticleSystem>();
    if (mode == "snow") {
        EXPECT_FALSE(rain->activeInHierarchy());
        EXPECT_TRUE(snow->activeInHierarchy());
        EXPECT_GT(snow->getComponent<engine::ParticleSystem>()->particleCount(), 0);
    } else {
        EXPECT_TRUE(rain->activeInHierarchy());
        EXPECT_FALSE(snow->activeInHierarchy());
        EXPECT_GT(drops->particleCount(), 500);
        EXPECT_GT(drops->velocityStretch, 0.0f);
        // Every drop falls, and round the player: the streaks are in view wherever he looks.
        const engine::Vec3 eye = engine::Camera::main(game.world())->transform().position();
        // The assertions leave the test at the first bad drop; with more than 500 drops, EXPECT
        // could flood the log. The distance uses x and z only, so a drop's height above the player
        // does not matter.
        for (const auto& p : drops->particles()) {
            ASSERT_LT(drops->worldVelocity(p).y, -5.0f);
            ASSERT_LT(glm::length(engine::Vec2(p.position.x - eye.x, p.position.z - eye.z)), 30.0f);
        }
    }
    // Only night has its own overcast object; snow shares the one under DayLight with day.
    auto* overcast = find(mode == "night" ? "NightLight/Overcast" : "DayLight/Overcast")
                         ->getComponent<engine::AtmosphereOverride>();
    ASSERT_NE(overcast, nullptr);
    EXPECT_TRUE(overcast->isActiveAndEnabled());
    engine::SceneLighting calm = lighting();
    EXPECT_EQ(calm.sky, overcast->skyMaterial.get());
    EXPECT_EQ(calm.ambient,
              engine::Vec3(overcast->ambientLight.r, overcast->ambientLight.g, overcast->ambientLight.b));

    const auto strikes = find("StaticEnvironment/Storm")->getComponentsInChildren<game::LightningStrike>();
    game::LightningStrike* flashing = nullptr;
    // The search stops on a frame in which a strike is lit, and the lighting is gathered below
    // without stepping further. Another frame in between could change the flash's intensity and
    // break the exact colour comparison.
    ASSERT_TRUE(game.stepUntil([&] {
        for (auto* s : strikes) {
            if (s->isFlashing()) flashing = s;
        }
        return flashing != nullptr;
    }));
    const engine::SceneLighting lit = lighting();
    ASSERT_GE(lit.dirCount, 1);
    const engine::Light& flash = *flashing->flashLight.get();
    EXPECT_EQ(lit.dirColor[0], engine::Vec3(flash.color.r, flash.color.g, flash.color.b) * flash.intensity)
        << "the flash is the brightest light on the moor";
    EXPECT_EQ(lit.sky, overcast->skyMaterial.get());
    EXPECT_EQ(game.errorsLogged(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, Storm, testing::Values("day", "snow", "night"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
