/*
 * Exercises the helicopter intro of chopperScript. With no stored level a timed sequence starts
 * the run clip, lowers the player's parent, then swaps the runner and camera for the gun parts and
 * starts the flight; with the stored levels tried here, the gun parts appear at once or nothing
 * happens. The fixture opens the settings first and leaves the scene to build(), so a test can
 * store a level in between. Time advances through until().
 */
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/MotionModule.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"
#include "engine/platform/Settings.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/vehicles/chopperScript.h"
#include "support/EmptyClips.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A helicopter on its pad with its path, the intro camera, the third-person player who runs to the
// door, and fourteen gun and gunner parts whose renderers start off.
class ChopperIntro : public ::testing::Test {
protected:
    ChopperIntro() {
        engine::setSettings(engine::SettingsStore::open(save.str()));
        engine::installAnimation(world);
        engine::installMotion(world);
    }
    // The body runs before the members are destroyed, so the global settings are cleared while the
    // temporary directory still exists.
    ~ChopperIntro() override { engine::setSettings(nullptr); }

    void build() {
        auto* path = world.createObject("Route")->addComponent<engine::SplinePath>();
        path->points = {{0, 0, 0}, {0, 30, 40}, {0, 30, 400}};
        path->curve = engine::PathCurve::Linear;
        path->rebuild();
        heli = world.createObject("Helicopter");
        mover = heli->addComponent<engine::SplineMover>();
        mover->path = path;
        camera = world.createObject("ChopperCamera");
        parent = world.createObject("TpcParent");
        // The start height differs from the 0.33 the intro sets, and x and z are not zero, so a
        // change of height alone can be told from a move to a fixed spot.
        parent->transform().setPosition({4, 2.5f, -3});
        runner = world.createObject("TpcPlayer");
        runner->transform().setParent(&parent->transform(), false);
        run = testing_support::addEmptyClips(*runner, {"Run"}, {.length = 3.0f});
        script = heli->addComponent<game::chopperScript>();
        script->chopper.reset(heli);
        script->chopperCamera.reset(camera);
        script->tpc_Player.reset(runner);
        script->tpc_Parent.reset(parent);
        // meshes and gunMesh are filled in the same order, so an index means the same part in
        // both. The renderers start off so that switching one on is visible.
        for (int i = 0; i < 14; ++i) {
            engine::GameObject* part = world.createObject("Gun" + std::to_string(i));
            part->transform().setParent(&heli->transform(), false);
            auto* mesh = part->addComponent<engine::MeshRenderer>();
            mesh->setEnabled(false);
            meshes.push_back(mesh);
            script->gunMesh.emplace_back(part);
        }
    }

    // Whole frames of 1/50 s up to `t` seconds after the first frame.
    void until(float t) {
        // elapsed_ starts one frame below zero, so until(0) runs exactly one tick. The small
        // margin keeps rounding in the sum from costing an extra frame. Times are absolute and
        // must grow from call to call; one already reached runs nothing.
        while (elapsed_ < t - 1e-4f) {
            world.tick(0.02f);
            elapsed_ += 0.02f;
        }
    }

    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (const auto* mesh : meshes) out.push_back(mesh->enabled());
        return out;
    }

    // Expected pattern after activation: entries 0 to 6 and 11 to 13 on, 7 to 10 off.
    static std::vector<bool> gunAndGunner() {
        std::vector<bool> out(14, false);
        for (int i : {0, 1, 2, 3, 4, 5, 6, 11, 12, 13}) out[i] = true;
        return out;
    }

    testing_support::TempDir save;
    engine::World world;
    engine::GameObject* heli = nullptr;
    engine::SplineMover* mover = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* parent = nullptr;
    engine::GameObject* runner = nullptr;
    engine::Animation* run = nullptr;
    game::chopperScript* script = nullptr;
    std::vector<engine::MeshRenderer*> meshes;

private:
    float elapsed_ = -0.02f;
};

TEST_F(ChopperIntro, WithNoStoredLevelTheIntroRunsThenTheHelicopterTakesOffAtSevenSeconds) {
    build();
    until(0.0f);
    EXPECT_EQ(script->level, 1);
    EXPECT_EQ(script->sM.get(), mover) << "cached from the helicopter at wake";

    // The run clip starts 2.2 s after the first frame; the two checks sit one frame on either side
    // of that.
    until(2.18f);
    EXPECT_FALSE(run->isPlaying("Run"));
    until(2.22f);
    EXPECT_TRUE(run->isPlaying("Run"));

    // Later times count from the start of the run, not from the first frame: the drop comes at 2.2
    // + 3 = 5.2 s and the take-off at 2.2 + 7 = 9.2 s, each checked two frames before and after.
    until(2.2f + 2.96f);
    EXPECT_FLOAT_EQ(parent->transform().position().y, 2.5f);
    until(2.2f + 3.04f);
    const engine::Vec3 seat = parent->transform().position();
    EXPECT_FLOAT_EQ(seat.y, 0.33f);
    EXPECT_FLOAT_EQ(seat.x, 4.0f);
    EXPECT_FLOAT_EQ(seat.z, -3.0f);

    until(2.2f + 6.96f);
    EXPECT_FALSE(mover->isMoving());
    EXPECT_TRUE(runner->activeSelf());
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_EQ(shown(), std::vector<bool>(14, false));
    until(2.2f + 7.04f);
    EXPECT_TRUE(mover->isMoving());
    EXPECT_FALSE(runner->activeSelf());
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_EQ(shown(), gunAndGunner()) << "entries 7 to 10 are left as they were";
}

// A level stored before the scene is built, and whether the gun parts must be visible after the
// first frame.
struct StoredLevel {
    int level;
    bool meshesAtOnce;
};

class ChopperStoredLevel : public ChopperIntro, public ::testing::WithParamInterface<StoredLevel> {};

TEST_P(ChopperStoredLevel, ShowsTheGunAtOnceOrDoesNothingAndNeverTakesOffByItself) {
    // Has to come before build() and the first tick, so that the script finds the level when it
    // starts.
    engine::settings().setInt("CurrentLevel", GetParam().level);
    build();
    until(0.0f);
    EXPECT_EQ(shown(), GetParam().meshesAtOnce ? gunAndGunner() : std::vector<bool>(14, false));
    // Twelve seconds run past the 9.2 s at which the intro would take off, so a sequence started
    // by mistake would show in these checks.
    until(12.0f);
    EXPECT_FALSE(run->isPlaying("Run"));
    EXPECT_FALSE(mover->isMoving());
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_FLOAT_EQ(parent->transform().position().y, 2.5f);
}

// Levels 5 and 15 show the gun, while 3, 0 and 16 do nothing. A stored 0 is not the same as no
// stored level, which the script reads as 1 and answers with the intro.
INSTANTIATE_TEST_SUITE_P(Levels, ChopperStoredLevel,
                         ::testing::Values(StoredLevel{5, true}, StoredLevel{15, true}, StoredLevel{3, false},
                                           StoredLevel{0, false}, StoredLevel{16, false}));

TEST_F(ChopperIntro, AGunListShorterThanFourteenShowsWhatItHas) {
    build();
    // Only the script's list shrinks; meshes still holds fourteen entries, so shown() also proves
    // that the parts no longer listed stay off. The method is called without a tick, so the result
    // comes from this call alone.
    script->gunMesh.resize(4);
    script->activateMeshes();
    const std::vector<bool> expected{true,  true,  true,  true,  false, false, false,
                                     false, false, false, false, false, false, false};
    EXPECT_EQ(shown(), expected);
}

}  // namespace
