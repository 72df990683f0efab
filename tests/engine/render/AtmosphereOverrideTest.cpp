/*
 * Checks how scene lighting is put together from the render settings and any atmosphere overrides
 * in the world. Each test changes settings or overrides, gathers the lighting again and compares
 * the result field by field.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/AtmosphereOverride.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneLighting.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace engine;

std::shared_ptr<Material> sky(const char* name) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->shader = ShaderKind::Sky;
    return m;
}

// A scene lit for a clear day whose code keeps writing its own sky and ambient into the settings.
class Atmosphere : public ::testing::Test {
protected:
    void SetUp() override {
        installRender(world);
        settings = world.createObject("RenderSettings")->addComponent<RenderSettings>();
        settings->skyMaterial = sky("Day");
        settings->ambientLight = {0.5f, 0.5f, 0.45f, 1};
        settings->fog = true;
        settings->fogColor = {0.7f, 0.8f, 0.9f, 1};
        settings->fogDensity = 0.004f;
        settings->snowCover = 1;
    }
    // The colours are the same for every override, so tests tell them apart by sky material and
    // fog density.
    AtmosphereOverride* storm(const char* name, float density) {
        auto* o = world.createObject(name)->addComponent<AtmosphereOverride>();
        o->skyMaterial = sky(name);
        o->ambientLight = {0.2f, 0.21f, 0.24f, 1};
        o->fogColor = {0.3f, 0.32f, 0.35f, 1};
        o->fogDensity = density;
        return o;
    }
    SceneLighting lighting() { return SceneLighting::gather(*RenderRegistry::of(world)); }

    World world;
    RenderSettings* settings = nullptr;
};

TEST_F(Atmosphere, AnEnabledOverrideStandsInForSkyAmbientAndFogButNotSnow) {
    AtmosphereOverride* overcast = storm("Overcast", 0.02f);
    // Written while the override is active, these must not show yet; they appear once it is
    // switched off.
    settings->skyMaterial = sky("WrittenLater");
    settings->ambientLight = {1, 1, 1, 1};
    SceneLighting l = lighting();
    EXPECT_EQ(l.sky, overcast->skyMaterial.get());
    EXPECT_EQ(l.ambient, Vec3(0.2f, 0.21f, 0.24f));
    EXPECT_EQ(l.fogColor, Vec3(0.3f, 0.32f, 0.35f));
    EXPECT_FLOAT_EQ(l.fogDensity, 0.02f);
    // Snow is not overridden, so it still follows the settings' cover of 1.
    EXPECT_FLOAT_EQ(l.snow.a, 1.0f);

    // Deactivating the object is enough to drop the override, and the settings' own density of
    // 0.004 returns.
    overcast->gameObject().setActive(false);
    l = lighting();
    EXPECT_EQ(l.sky, settings->skyMaterial.get());
    EXPECT_EQ(l.ambient, Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(l.fogDensity, 0.004f);
}

TEST_F(Atmosphere, TheLatestEnabledOverrideWinsAndAMissingSkyOrFogIsTheirOwn) {
    AtmosphereOverride* first = storm("First", 0.02f);
    AtmosphereOverride* second = storm("Second", 0.03f);
    EXPECT_EQ(lighting().sky, second->skyMaterial.get());
    // Switching it off and on makes the first override the latest enabled, though it was created
    // earlier.
    first->gameObject().setActive(false);
    first->gameObject().setActive(true);
    EXPECT_EQ(lighting().sky, first->skyMaterial.get());

    // The sky falls back to the settings, while fog that is switched off gives density 0 and not
    // the settings' 0.004. The ambient light still comes from the override.
    first->skyMaterial.reset();
    first->fog = false;
    SceneLighting l = lighting();
    EXPECT_EQ(l.sky, settings->skyMaterial.get()) << "no sky of its own keeps the settings' sky";
    EXPECT_EQ(l.fogDensity, 0.0f) << "its fog switched off clears the settings' fog";
    EXPECT_EQ(l.ambient, Vec3(0.2f, 0.21f, 0.24f));
}

}  // namespace
