#include "engine/core/Log.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/platform/Resources.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"

#include <filesystem>

namespace physics_test {
namespace {

using namespace engine;

TEST(PhysicsSettingsTest, ReadsGravityAndIgnoredPairs) {
    PhysicsSettings s = PhysicsSettings::parse(
        R"({"gravity": [0, -20, 0], "ignoredLayerPairs": [[2, 11], [31, 31]]})", "physics.json");
    EXPECT_EQ(s.gravity, Vec3(0, -20, 0));
    EXPECT_FALSE(s.layers.collides(2, 11));
    EXPECT_FALSE(s.layers.collides(11, 2));
    EXPECT_FALSE(s.layers.collides(31, 31));
    EXPECT_TRUE(s.layers.collides(2, 2));
    EXPECT_TRUE(s.layers.collides(0, 31));
}

TEST(PhysicsSettingsTest, BadPartsAreLoggedWithTheirPathAndLeftOut) {
    struct Case {
        const char* text;
        const char* logged;  // file and JSON path of the fault
        bool pairKept;       // [4, 5] still ignored
    };
    const Case cases[] = {
        {R"({"ignoredLayerPairs": [[4, 5], [3, 32]]})", "physics.json: /ignoredLayerPairs/1:", true},
        {R"({"ignoredLayerPairs": [[4, 5], "3,4"]})", "physics.json: /ignoredLayerPairs/1:", true},
        {R"({"ignoredLayerPairs": [[4, 5], [1]]})", "physics.json: /ignoredLayerPairs/1:", true},
        {R"({"ignoredLayerPairs": [[4, 5]], "gravity": [0, "down", 0]})", "physics.json: /gravity:", true},
        {R"({"ignoredLayerPairs": [[4, 5]], "gravty": [0, -1, 0]})", "physics.json: /gravty:", true},
        {R"({"ignoredLayerPairs": {"4": 5}})", "physics.json: /ignoredLayerPairs:", false},
        {R"({"ignoredLayerPairs": [[4, 5]])", "physics.json: /:", false},
        {"[]", "physics.json: /:", false},
    };
    for (const Case& c : cases) {
        log::Capture capture;
        PhysicsSettings s = PhysicsSettings::parse(c.text, "physics.json");
        EXPECT_TRUE(capture.contains(c.logged)) << c.text << "\n" << capture.text();
        EXPECT_EQ(s.gravity, PhysicsSettings{}.gravity) << c.text;
        EXPECT_EQ(!s.layers.collides(4, 5), c.pairKept) << c.text;
        EXPECT_TRUE(s.layers.collides(3, 4)) << c.text;
    }
}

// Points the resources at a directory for one test.
class DataDirScope {
public:
    explicit DataDirScope(const std::filesystem::path& dir) : previous_(Resources::dataDir()) {
        Resources::setDataDir(dir);
    }
    ~DataDirScope() { Resources::setDataDir(previous_); }

private:
    std::string previous_;
};

TEST(PhysicsSettingsTest, ShippedFileLoadsCleanly) {
    DataDirScope data(testing_support::shippedDataDir());
    log::Capture capture;
    std::size_t errors = log::errorCount();
    PhysicsSettings s = PhysicsSettings::load();
    EXPECT_EQ(log::errorCount(), errors) << capture.text();
    EXPECT_FALSE(capture.contains("is not in")) << "data/physics.json was not found: " << capture.text();
    EXPECT_EQ(s.gravity, Vec3(0, -9.81f, 0));
}

TEST(PhysicsSettingsTest, InstalledWorldUsesTheDataDirectorysFile) {
    testing_support::TempDir dir;
    dir.write("physics.json", R"({"gravity": [0, -2, 0], "ignoredLayerPairs": [[6, 7]]})");
    World world;
    {
        DataDirScope data(dir.path());
        installPhysics(world);
    }
    PhysicsWorld& physics = *PhysicsWorld::of(world);
    EXPECT_EQ(physics.gravity(), Vec3(0, -2, 0));
    EXPECT_FALSE(physics.layerCollisions().collides(7, 6));
    installPhysics(world);
    EXPECT_EQ(PhysicsWorld::of(world), &physics) << "installing twice keeps the one world";
}

TEST(PhysicsSettingsTest, MalformedFileStillGivesAWorkingWorld) {
    testing_support::TempDir dir;
    dir.write("physics.json", "{ not json");
    log::Capture capture;
    World world;
    {
        DataDirScope data(dir.path());
        installPhysics(world);
    }
    EXPECT_TRUE(capture.contains("physics.json: /:")) << capture.text();
    EXPECT_EQ(PhysicsWorld::of(world)->gravity(), Vec3(0, -9.81f, 0));
}

}  // namespace
}  // namespace physics_test
