/*
 * Checks the named environments and how RenderSettings takes them over, without looking at pixels.
 * The fixture points the resource folder at the shipped data, so the presets come from the real
 * files and the expected values are mostly read back from EnvironmentLibrary. Settings are then
 * applied by a direct call or by loading a scene that names one.
 */
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/ShippedData.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneLoader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// The data folder is shared by the whole process, so the old one is saved before the change and
// put back after each test.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Resources::dataDir();
        Resources::setDataDir(testing_support::shippedDataDir());
        installRender(world);
    }
    void TearDown() override { Resources::setDataDir(previous); }

    std::string previous;
    World world;
};

TEST_F(Settings, TheShippedSkiesAreDaySnowAndNight) {
    for (const char* name : {"day", "snow", "night"}) {
        SCOPED_TRACE(name);
        const Environment* e = EnvironmentLibrary::find(name);
        // Stops the test on a missing preset, since the lines below read through the pointer.
        ASSERT_TRUE(e);
        ASSERT_TRUE(e->sky);
        EXPECT_EQ(e->sky->shader, ShaderKind::Sky);
        EXPECT_TRUE(e->sky->hasColor("_TopColor"));
        EXPECT_TRUE(e->sky->hasColor("_HorizonColor"));
    }
    ASSERT_TRUE(EnvironmentLibrary::find("snow") && EnvironmentLibrary::find("night"));
    EXPECT_GT(EnvironmentLibrary::find("snow")->snowCover, 0.5f);
    EXPECT_EQ(EnvironmentLibrary::find("night")->ambientLight,
              (Color{0.1470588f, 0.1250106f, 0.0648789f, 1}));
}

TEST_F(Settings, AnEnvironmentSetsSkyAmbientFogSnowAndTheSun) {
    GameObject* sunObject = world.createObject("Sun");
    Light* sun = sunObject->addComponent<Light>();
    RenderSettings& rs = RenderSettings::ensure(world);
    EXPECT_EQ(&rs, &RenderSettings::ensure(world));  // made once
    // The environment changes the intensity of the light named here, so it must be set before
    // applyEnvironment for the check on sun->intensity to hold.
    rs.sun.reset(sun);
    ASSERT_TRUE(rs.applyEnvironment("night"));
    const Environment* night = EnvironmentLibrary::find("night");
    ASSERT_TRUE(night);
    EXPECT_EQ(rs.environment, "night");
    EXPECT_EQ(rs.skyMaterial, night->sky);
    EXPECT_EQ(rs.ambientLight, night->ambientLight);
    EXPECT_EQ(rs.fog, night->fog);
    EXPECT_EQ(rs.fogDensity, night->fogDensity);
    // The sun intensity is optional in a preset and must be present before it is read.
    ASSERT_TRUE(night->sunIntensity);
    EXPECT_EQ(sun->intensity, *night->sunIntensity);
    ASSERT_TRUE(rs.applyEnvironment("snow"));
    EXPECT_GT(rs.snowCover, 0.5f);
    Color before = rs.ambientLight;
    // No preset has this name: the call returns false and leaves the values from "snow" in force.
    EXPECT_FALSE(rs.applyEnvironment("dusk"));
    EXPECT_EQ(rs.ambientLight, before);
    EXPECT_EQ(rs.environment, "snow");
}

TEST_F(Settings, TheLatestEnabledSettingsAreInForce) {
    auto* a = world.createObject("A")->addComponent<RenderSettings>();
    auto* b = world.createObject("B")->addComponent<RenderSettings>();
    EXPECT_EQ(RenderSettings::active(world), b);
    // Deactivating the object is enough to drop its settings, and the earlier ones take over
    // again.
    b->gameObject().setActive(false);
    EXPECT_EQ(RenderSettings::active(world), a);
}

TEST_F(Settings, ASceneCanNameItsEnvironmentAndItsSun) {
    testing_support::TempDir dir;
    dir.write("scene.json", R"({"objects": [
        {"name": "Sun", "components": [{"type": "Light", "lightType": "directional", "intensity": 3}]},
        {"name": "Settings", "components": [{"type": "RenderSettings", "environment": "day", "sun": "/Sun"}]}]})");
    // Clears errors counted earlier in the process, so the zero below speaks for this load alone.
    log::resetErrorCount();
    ASSERT_TRUE(SceneLoader::loadFile(world, dir / "scene.json").ok);
    EXPECT_EQ(log::errorCount(), 0u);
    RenderSettings* rs = RenderSettings::active(world);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->skyMaterial, EnvironmentLibrary::find("day")->sky);
    // The preset's sun intensity replaced the scene's 3.
    EXPECT_EQ(world.find("Sun")->getComponent<Light>()->intensity,
              *EnvironmentLibrary::find("day")->sunIntensity);
}

}  // namespace
