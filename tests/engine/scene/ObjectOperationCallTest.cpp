/*
 * Tests call lists in scene files that switch a whole object on or off instead of calling a
 * component method. The fixture writes a small scene, loads it through the real loader and fires
 * the list from the parent's Probe at its inactive child. Results are read from the child's active
 * state, the shared Probe journal, whose entries show the order of events, and the captured log.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "support/Probe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::SceneLoader;
using testing_support::Probe;

namespace {

struct ObjectOperationCall : ::testing::Test {
    engine::World world;
    testing_support::TempDir dir;
    void SetUp() override {
        Probe::registerType();
        // The journal is shared by all Probes and outlives a test, so entries from an earlier one
        // are dropped here.
        Probe::journal().clear();
    }
    // A "Bomber" whose Probe fires `calls` at its inactive child "Vest", which has a Probe of its own.
    engine::LoadResult load(const std::string& calls) {
        const std::string child = R"({"name": "Vest", "active": false, "components": [{"type": "Probe"}]})";
        // The calls text is pasted in as the value of onPoke, so it must be a complete JSON array.
        dir.write("scene.json",
                  R"({"objects": [{"name": "Bomber", "components": [{"type": "Probe", "onPoke": )" + calls +
                      "}], \"children\": [" + child + "]}]}");
        return SceneLoader::loadFile(world, dir / "scene.json");
    }
    // Looked up by path from the parent, which works while the child is inactive. Both helpers
    // dereference without a check, so use them only after a load that succeeded.
    GameObject& vest() { return world.find("Bomber")->transform().find("Vest")->gameObject(); }
    Probe& bomber() { return *world.find("Bomber")->getComponent<Probe>(); }
};

// The call after the switch reaches an object that is already awake and enabled.
TEST_F(ObjectOperationCall, SetActiveWakesTheTargetBeforeTheNextCallAndSwitchesItOffAgain) {
    auto r = load(R"([{"target": "./Vest", "component": "GameObject", "method": "SetActive", "arg": true},
                      {"target": "./Vest", "component": "Probe", "method": "PokeInt", "arg": 100}])");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.errors, 0);
    EXPECT_FALSE(vest().activeSelf());
    // Anything logged during loading is dropped, so the journal below holds just what the call
    // list caused.
    Probe::journal().clear();
    bomber().FirePoke();
    EXPECT_TRUE(vest().activeInHierarchy());
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"Vest.awake", "Vest.enable", "Vest.PokeInt 100"}));

    // Keeps only the SetActive entry and flips its argument in place, so the same wiring now
    // switches the child off.
    bomber().onPoke.entries.resize(1);
    bomber().onPoke.entries[0].argument = false;
    Probe::journal().clear();
    bomber().FirePoke();
    EXPECT_FALSE(vest().activeSelf());
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"Vest.disable"}));
}

TEST_F(ObjectOperationCall, UnknownOperationsAndArgumentsThatDoNotFitAreLoadErrors) {
    engine::log::Capture logs;
    // One entry per kind of mistake: an unknown operation, then a number, a string, an object
    // reference and no argument at all for SetActive. Neither 1 nor "true" is converted to a bool,
    // so five entries give five errors.
    auto r = load(R"([{"target": "./Vest", "component": "GameObject", "method": "Explode"},
                      {"target": "./Vest", "component": "GameObject", "method": "SetActive", "arg": 1},
                      {"target": "./Vest", "component": "GameObject", "method": "SetActive", "arg": "true"},
                      {"target": "./Vest", "component": "GameObject", "method": "SetActive",
                       "arg": {"object": "."}},
                      {"target": "./Vest", "component": "GameObject", "method": "SetActive"}])");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.errors, 5);
    const std::string text = logs.text();
    for (const char* needle :
         {"onPoke/0: no object operation 'Explode'", "onPoke/1: object operation 'SetActive' does not take",
          "onPoke/2: object operation 'SetActive' does not take",
          "onPoke/3: object operation 'SetActive' does not take",
          "onPoke/4: object operation 'SetActive' does not take"}) {
        EXPECT_NE(text.find(needle), std::string::npos) << needle << "\n" << text;
    }
    // Kept entries that cannot run change nothing and say so.
    bomber().FirePoke();
    EXPECT_FALSE(vest().activeSelf());
    EXPECT_TRUE(logs.contains("object operation SetActive"));
}

TEST_F(ObjectOperationCall, ADynamicArgumentIsCheckedWhenTheListRuns) {
    auto r = load(
        R"([{"target": "./Vest", "component": "GameObject", "method": "SetActive", "arg": "$dynamic"}])");
    // The value is unknown until the list is invoked, so loading has nothing to reject.
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.errors, 0);
    {
        engine::log::Capture logs;
        // The invoked value becomes the argument. The integer 7 is not a bool, so the call is
        // refused and the child stays inactive, while true goes through below.
        bomber().onPoke.invoke(engine::Value(7));
        EXPECT_FALSE(vest().activeSelf());
        EXPECT_TRUE(logs.contains("refused on 'Vest'"));
    }
    bomber().onPoke.invoke(engine::Value(true));
    EXPECT_TRUE(vest().activeSelf());
}

}  // namespace
