/*
 * Drives scene changes through a real world and follows them in the Probe journal. SetUp writes
 * two scenes of one object each and makes First active, then a test requests Second and ticks the
 * world. Requests only queue a change: the old objects stay until a tick performs the switch,
 * whether the load was plain or in the background.
 */
#include "engine/core/World.h"
#include "engine/scene/SceneModule.h"
#include "support/Probe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>

using testing_support::Probe;

namespace {

struct SceneManagerTest : ::testing::Test {
    engine::World world;
    testing_support::TempDir dir;
    engine::SceneManager* scenes = nullptr;
    // An alias for the journal shared by all Probes, cleared before and after the first scene
    // loads so that tests see only later events.
    std::vector<std::string>& j = Probe::journal();

    void SetUp() override {
        Probe::registerType();
        j.clear();
        dir.write("First.json", R"({"objects": [{"name": "One", "components": [{"type": "Probe"}]}]})");
        dir.write("Second.json", R"({"objects": [{"name": "Two", "components": [{"type": "Probe"}]}]})");
        scenes = &engine::installScenes(world, [this](const std::string& n) -> std::optional<std::filesystem::path> {
            auto p = dir / (n + ".json");
            return std::filesystem::exists(p) ? std::optional(p) : std::nullopt;
        });
        ASSERT_TRUE(scenes->loadSceneImmediately(world, "First"));
        j.clear();
    }
};

TEST_F(SceneManagerTest, LoadNowSwitchesAtEndOfFrameOldSceneGoesFirst) {
    EXPECT_TRUE(scenes->loadScene("Second"));
    EXPECT_NE(world.find("One"), nullptr) << "code after the call still sees the old scene";
    world.tick(0.016f);
    // One tick covers the whole change: the old scene is torn down before the new one wakes, and
    // the new object also gets its start.
    EXPECT_EQ(j, (std::vector<std::string>{"One.disable", "One.destroy", "Two.awake", "Two.enable", "Two.start"}));
    EXPECT_EQ(world.find("One"), nullptr);
    EXPECT_EQ(scenes->activeScene(), "Second");
}

TEST_F(SceneManagerTest, TimeScaleSurvivesAndSceneTimeResets) {
    world.clock().setTimeScale(0.0f);
    world.clock().setTimeScale(1.0f);
    // Ten ticks of 0.1 build up about a second of scene time, so the zero below shows a real
    // reset. Time is then stopped, which keeps the loading tick from adding to it.
    for (int i = 0; i < 10; ++i) world.tick(0.1f);
    world.clock().setTimeScale(0.0f);
    scenes->loadScene("Second");
    world.tick(0.1f);
    EXPECT_EQ(world.clock().timeScale(), 0.0f);
    EXPECT_EQ(world.clock().timeSinceSceneLoad(), 0.0);
}

TEST_F(SceneManagerTest, UnknownOrEmptyNamesAreRefused) {
    EXPECT_FALSE(scenes->loadScene(""));
    EXPECT_FALSE(scenes->loadScene("Nowhere"));
    EXPECT_EQ(scenes->loadSceneAsync("Nowhere"), nullptr);
    world.tick(0.016f);
    EXPECT_EQ(scenes->activeScene(), "First");
}

TEST_F(SceneManagerTest, BackgroundLoadHeldUntilAllowedAndDuplicatesIgnored) {
    auto op = scenes->loadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    // While one load is pending, another request returns the same operation, and its scene name is
    // ignored.
    EXPECT_EQ(scenes->loadSceneAsync("First"), op);
    // The sleeps give the background load real time to finish, so what holds it back at 0.9 is the
    // activation flag.
    for (int i = 0; i < 20; ++i) {
        world.tick(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(world.find("One"), nullptr) << "the old scene keeps running";
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_TRUE(scenes->loadHeld());
    // The held state ends as soon as the flag is set, but the switch itself waits for the next
    // tick.
    op->allowSceneActivation = true;
    EXPECT_FALSE(scenes->loadHeld());
    world.tick(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(scenes->loadHeld());
    EXPECT_NE(world.find("Two"), nullptr);
}

}  // namespace
