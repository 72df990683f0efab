/*
 * Checks how scene and prefab files in JSON become objects in a world, and how faults in them are
 * reported. The fixture gives each test an empty world and a temporary directory, and a prefab
 * locator that looks in that directory. A test writes its prefabs there first, then calls load,
 * which writes the scene file and runs the loader on it. The results are read from the world, from
 * the log captured during the load and from the Probe journal, which is shared by the tests and
 * therefore cleared. A recurring rule is that a bad part is logged and left out while the rest
 * still loads.
 */
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "support/Probe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::SceneLoader;
using testing_support::Probe;

namespace {

enum class Hunt : int { Deer = 0, Wild = 1 };
// Lets JSON give the value by name as well as by number: the tests below write both "Wild" and 0.
RIDGELINE_ENUM_NAMES(Hunt, {"Deer", 0}, {"Wild", 1})

// Its fields carry the names the loader keeps for itself.
class ReservedNames : public engine::Component {
public:
    Hunt type = Hunt::Deer;
    // Hides the enabled() of the base class, so a test that wants the component's own switch has
    // to go through a Component pointer.
    bool enabled = false;
    int count = 0;

    static void reflect(engine::Reflection<ReservedNames>& r) {
        r.field("type", &ReservedNames::type)
            .field("enabled", &ReservedNames::enabled)
            .field("count", &ReservedNames::count);
    }
};
// The string is what a scene's "type" key has to say to get this component.
RIDGELINE_COMPONENT(ReservedNames, "ReservedNames");

struct SceneLoaderTest : ::testing::Test {
    engine::World world;
    testing_support::TempDir dir;
    void SetUp() override {
        Probe::registerType();
        Probe::journal().clear();
        // A prefab name such as "prefabs/Deer" becomes prefabs/Deer.json in the temporary
        // directory. An empty result tells the loader that there is no such prefab.
        SceneLoader::setPrefabLocator(
            [this](const std::string& name) -> std::optional<std::filesystem::path> {
                auto p = dir / (name + ".json");
                return std::filesystem::exists(p) ? std::optional(p) : std::nullopt;
            });
    }
    // The locator is static and its lambda holds this fixture's pointer, so it must be removed
    // before the fixture is destroyed.
    void TearDown() override { SceneLoader::setPrefabLocator(nullptr); }
    // The scene is always written to scene.json, which is why the expected messages name that
    // file. A second load in the same test replaces the first text.
    engine::LoadResult load(const std::string& text) {
        dir.write("scene.json", text);
        return SceneLoader::loadFile(world, dir / "scene.json");
    }
};

TEST_F(SceneLoaderTest, BuildsHierarchyFieldsReferencesAndCallLists) {
    // Three forms of reference are used: "#leaf" by id, "./Mid" from the object itself and
    // "/Root/Mid/Leaf" from the top of the scene. The root names the leaf before the leaf has
    // appeared in the text, so references can be resolved only once the objects exist. The second
    // call entry leaves out "component" and must still find the method on the leaf's Probe.
    auto r = load(R"({"objects": [
      {"name": "Root", "id": "root", "tag": "Player", "layer": 11,
       "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
       "components": [{"type": "Probe", "counter": 5, "other": "#leaf", "others": ["./Mid", "/Root/Mid/Leaf"],
                       "onPoke": [{"target": "#leaf", "component": "Probe", "method": "PokeInt", "arg": 9},
                                  {"target": "#leaf", "method": "PokeObject", "arg": {"object": "#root"}}]}],
       "children": [{"name": "Mid", "active": false, "children": [
           {"name": "Leaf", "id": "leaf", "components": [{"type": "Probe", "label": "leafProbe"}]}]}]}
    ]})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.errors, 0);
    GameObject* root = world.find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 11);
    // A turn of 90 degrees about y points forward along +x. The tolerance absorbs the rounding of
    // the rotation.
    EXPECT_NEAR(root->transform().forward().x, 1.0f, 1e-5f);
    // A single number for the scale stands for all three axes.
    EXPECT_EQ(root->transform().localScale(), engine::Vec3(2));
    auto* p = root->getComponent<Probe>();
    GameObject* leaf = &root->transform().find("Mid/Leaf")->gameObject();
    EXPECT_EQ(p->counter, 5);
    EXPECT_EQ(p->other.get(), leaf);
    ASSERT_EQ(p->others.size(), 2u);
    EXPECT_EQ(p->others[0]->name(), "Mid");
    EXPECT_EQ(p->others[1].get(), leaf);
    // The leaf is not switched off itself. It is inactive because its parent Mid is.
    EXPECT_FALSE(leaf->activeInHierarchy());

    // Drops whatever the load has noted, so that the journal holds just the two wired calls.
    Probe::journal().clear();
    p->FirePoke();
    EXPECT_EQ(Probe::journal(),
              (std::vector<std::string>{"leafProbe.PokeInt 9", "leafProbe.PokeObject Root"}))
        << "wired calls reach inactive targets too";
}

TEST_F(SceneLoaderTest, BadPartsAreLoggedWithFileAndPathAndTheRestLoads) {
    // Has to exist before the load, since it gathers what is logged during its lifetime.
    engine::log::Capture logs;
    auto r = load(R"({"objects": [
      {"name": "A", "components": [{"type": "NoSuchType"}, {"type": "Probe", "nope": 1, "counter": "x",
         "other": "#missing", "onPoke": [{"target": ".", "component": "Probe", "method": "Missing"}]}]},
      {"name": "B", "layer": 40},
      {"name": "C", "prefab": "prefabs/absent"}
    ]})");
    ASSERT_TRUE(r.ok);
    // One error for each fault: the unknown type, the unknown field, the text given for an
    // integer, the missing reference, the missing method, the layer and the absent prefab. An
    // exact count also catches a fault that is reported twice.
    EXPECT_EQ(r.errors, 7);
    EXPECT_NE(world.find("A"), nullptr);
    EXPECT_NE(world.find("B"), nullptr);
    EXPECT_NE(world.find("A")->getComponent<Probe>(), nullptr);
    std::string text = logs.text();
    for (const char* needle :
         {"scene.json: /objects/0/components/0: unknown component type 'NoSuchType'",
          "/objects/0/components/1/nope: component Probe has no field 'nope'",
          "/objects/0/components/1/counter: expected an integer",
          "/objects/0/components/1/other: reference '#missing' names no object",
          "/objects/0/components/1/onPoke/0: component type 'Probe' has no method 'Missing'",
          "/objects/1/layer: value 40 is out of range 0..31", "prefab 'prefabs/absent' not found"}) {
        EXPECT_NE(text.find(needle), std::string::npos) << needle << "\n" << text;
    }
}

TEST_F(SceneLoaderTest, MalformedJsonFailsTheLoadWithALogLine) {
    engine::log::Capture logs;
    auto r = load(R"({"objects": [ {"name": )");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(logs.contains("not valid JSON"));
    // A text that cannot be parsed must leave the world untouched, unlike a bad part in a readable
    // scene.
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(SceneLoaderTest, PrefabsHaveTheirOwnIdsAndTakeOverrides) {
    // The id "head" belongs to the prefab. Three instances are made of it in this test, and in
    // each one "#head" must lead to its own head and not to that of a sibling.
    dir.write("prefabs/Deer.json", R"({"object": {"name": "Deer", "layer": 15,
        "components": [{"type": "Probe", "other": "#head", "counter": 1}],
        "children": [{"name": "Body", "children": [{"name": "Head", "id": "head", "tag": "Head"}]}]}})");
    // Deer2 changes the prefab in three ways. Its own keys replace those of the prefab's root, its
    // Probe entry is merged into the existing Probe, and "overrides" reaches a deeper object by
    // its path below the root. The id "second" is the scene's and names the root of the instance,
    // which is how Watcher finds it.
    auto r = load(R"({"objects": [
      {"prefab": "prefabs/Deer", "name": "Deer1", "transform": {"position": [5, 0, 0]}},
      {"prefab": "prefabs/Deer", "name": "Deer2", "id": "second",
       "components": [{"type": "Probe", "counter": 2}],
       "overrides": [{"path": "Body/Head", "tag": "Flesh"}]},
      {"name": "Watcher", "components": [{"type": "Probe", "other": "#second"}]}
    ]})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.errors, 0);
    GameObject* d1 = world.find("Deer1");
    GameObject* d2 = world.find("Deer2");
    ASSERT_TRUE(d1 && d2);
    EXPECT_EQ(d1->layer(), 15);
    EXPECT_EQ(d1->transform().position().x, 5.0f);
    EXPECT_EQ(d1->getComponent<Probe>()->other.get(), &d1->transform().find("Body/Head")->gameObject());
    // The merged entry gives just a counter, so the reference set by the prefab has to survive.
    EXPECT_EQ(d2->getComponent<Probe>()->other.get(), &d2->transform().find("Body/Head")->gameObject());
    EXPECT_EQ(d2->getComponent<Probe>()->counter, 2);
    EXPECT_EQ(d2->getComponents<Probe>().size(), 1u) << "an instance's component entry updates the prefab's";
    EXPECT_EQ(d1->transform().find("Body/Head")->gameObject().tag(), "Head");
    EXPECT_EQ(d2->transform().find("Body/Head")->gameObject().tag(), "Flesh");
    EXPECT_EQ(world.find("Watcher")->getComponent<Probe>()->other.get(), d2);

    // An instance made from code, with no scene file around it, resolves the prefab's ids in the
    // same way.
    GameObject* d3 = SceneLoader::instantiatePrefab(world, "prefabs/Deer");
    ASSERT_NE(d3, nullptr);
    EXPECT_EQ(d3->getComponent<Probe>()->other.get(), &d3->transform().find("Body/Head")->gameObject());
}

TEST_F(SceneLoaderTest, NestedFieldsSetFieldsNamedLikeTheLoadersKeys) {
    dir.write("prefabs/Card.json", R"({"object": {"name": "Card",
        "components": [{"type": "ReservedNames", "fields": {"type": "Wild"}, "count": 1}]}})");
    // Inside a component entry "type" and "enabled" belong to the loader, so a component's fields
    // of the same names go into "fields". Plain sets both kinds of "enabled" to opposite values to
    // show that they do not mix. An ordinary field such as count may stand in either place.
    auto r = load(R"({"objects": [
      {"name": "Plain", "components": [{"type": "ReservedNames", "enabled": false,
                                        "fields": {"type": "Wild", "enabled": true, "count": 4}}]},
      {"prefab": "prefabs/Card", "name": "Kept"},
      {"prefab": "prefabs/Card", "name": "Changed", "components": [{"type": "ReservedNames", "fields": {"type": 0}}]}
    ]})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.errors, 0);
    auto* plain = world.find("Plain")->getComponent<ReservedNames>();
    EXPECT_EQ(plain->type, Hunt::Wild);
    EXPECT_TRUE(plain->enabled) << "the nested one is the component's own field";
    EXPECT_FALSE(static_cast<engine::Component*>(plain)->enabled())
        << "the top-level one still switches the component";
    EXPECT_EQ(plain->count, 4);
    EXPECT_EQ(world.find("Kept")->getComponent<ReservedNames>()->type, Hunt::Wild);
    auto* changed = world.find("Changed")->getComponent<ReservedNames>();
    EXPECT_EQ(changed->type, Hunt::Deer) << "an instance's nested fields override the prefab's";
    // The instance names just the type, so count keeps the 1 from the prefab.
    EXPECT_EQ(changed->count, 1);
}

TEST_F(SceneLoaderTest, BadNestedFieldsAreLoggedWithTheirPath) {
    engine::log::Capture logs;
    auto r = load(R"({"objects": [
      {"name": "A", "components": [{"type": "ReservedNames", "fields": 3, "count": 2}]},
      {"name": "B", "components": [{"type": "ReservedNames", "fields": {"type": "Moose", "nope": 1, "count": 5}}]}
    ]})");
    ASSERT_TRUE(r.ok);
    // One error for "fields" that is a number, one for the unknown name "Moose" and one for the
    // unknown field. The count of 2 beside the bad "fields" is still read.
    EXPECT_EQ(r.errors, 3);
    EXPECT_EQ(world.find("A")->getComponent<ReservedNames>()->count, 2);
    auto* b = world.find("B")->getComponent<ReservedNames>();
    // The refused name leaves the default value in place.
    EXPECT_EQ(b->type, Hunt::Deer);
    EXPECT_EQ(b->count, 5) << "the good fields beside a bad one still load";
    std::string text = logs.text();
    for (const char* needle :
         {"/objects/0/components/0/fields: fields must be an object", "/objects/1/components/0/fields/type:",
          "/objects/1/components/0/fields/nope: component ReservedNames has no field 'nope'"}) {
        EXPECT_NE(text.find(needle), std::string::npos) << needle << "\n" << text;
    }
}

}  // namespace

TEST_F(SceneLoaderTest, FaultsInsideAPrefabNameThePrefabFileAndItsOwnPath) {
    engine::log::Capture logs;
    // The scene uses this prefab, which in turn uses Deer, so faults arise in three files. Both
    // the prefab and its instance give the Probe a bad counter, and each must be reported under
    // its own file.
    dir.write("levels/Level01.json", R"({"object": {"name": "Level01",
        "components": [{"type": "Probe", "counter": "many", "other": "#nowhere"}],
        "children": [{"name": "Deer", "prefab": "prefabs/Deer"}]}})");
    dir.write("prefabs/Deer.json", R"({"objects": [{"name": "Deer", "layer": 99}]})");
    auto r = load(R"({"objects": [{"name": "Levels", "children": [
        {"prefab": "levels/Level01", "components": [{"type": "Probe", "counter": "few"}],
         "overrides": [{"path": "Nope"}]}]}]})");
    ASSERT_TRUE(r.ok);
    // Two faults in the level, one in the deer and two in the scene itself.
    EXPECT_EQ(r.errors, 5);
    const std::string level = (dir / "levels/Level01.json").string();
    const std::string deer = (dir / "prefabs/Deer.json").string();
    const std::string scene = (dir / "scene.json").string();
    // Each needle joins the full file name to the path inside that file, so a right path under the
    // wrong file does not pass. The deer's path begins with /objects because that prefab holds a
    // list where the level holds a single "object".
    for (const std::string& needle :
         {level + ": /object/components/0/counter: expected an integer, found string",
          level + ": /object/components/0/other: reference '#nowhere' names no object",
          deer + ": /objects/0/layer: value 99 is out of range 0..31",
          scene + ": /objects/0/children/0/components/0/counter: expected an integer, found string",
          scene +
              ": /objects/0/children/0/overrides/0: override path 'Nope' names no object in the prefab"}) {
        EXPECT_TRUE(logs.contains(needle)) << needle << "\n" << logs.text();
    }
}

TEST_F(SceneLoaderTest, DeepNestingIsRefusedWithFileAndPathAndTheRestLoads) {
    std::string deep = R"({"object": {"name": "Level01", "children": [)";
    // Each round opens an object and an array, two levels of JSON, and the second loop closes the
    // same number. The text is therefore valid, and it is the depth that gets it refused.
    for (int i = 0; i < 16000; ++i) deep += R"({"name": "a", "children": [)";
    for (int i = 0; i < 16000; ++i) deep += "]}";
    deep += "]}}";
    dir.write("levels/Level01.json", deep);
    engine::log::Capture logs;
    auto r = load(R"({"objects": [{"prefab": "levels/Level01"}, {"name": "Kept"}]})");
    ASSERT_TRUE(r.ok);
    EXPECT_NE(world.find("Kept"), nullptr);
    // Builds the start of the reported path, which is enough to show where the fault lies. It
    // begins with 18 characters and grows by 11 at a time, so 17 repeats give 205. The message may
    // go on after that.
    std::string path = "/object/children/0";
    while (path.size() < 200) path += "/children/0";
    EXPECT_TRUE(logs.contains((dir / "levels/Level01.json").string() + ": " + path)) << logs.text();
    EXPECT_TRUE(logs.contains(": nested deeper than 128 levels")) << logs.text();
    EXPECT_TRUE(logs.contains("scene.json: /objects/0: prefab 'levels/Level01' could not be read"))
        << logs.text();
}

TEST_F(SceneLoaderTest, AChainOfPrefabsIsCutAtTheObjectDepthLimit) {
    // Well above the limit of 100 objects. Each file is shallow, so the limit on JSON depth does
    // not apply here, and the depth has to be counted across the files.
    constexpr int links = 150;
    for (int i = 0; i < links; ++i) {
        dir.write("prefabs/Link" + std::to_string(i) + ".json",
                  R"({"object": {"name": "L", "children": [{"prefab": "prefabs/Link)" +
                      std::to_string(i + 1) + R"("}]}})");
    }
    dir.write("prefabs/Link" + std::to_string(links) + ".json", R"({"object": {"name": "End"}})");
    engine::log::Capture logs;
    auto r = load(R"({"objects": [{"prefab": "prefabs/Link0"}]})");
    ASSERT_TRUE(r.ok);
    // The root made from Link0 is level 1, so Link99 is level 100 and still allowed. Its child
    // would be level 101 and is the one refused.
    EXPECT_TRUE(
        logs.contains("prefabs/Link99.json: /object/children/0: objects nested deeper than 100 levels"))
        << logs.text();
    int depth = 0;
    for (engine::Transform* t = &r.roots.at(0)->transform(); t->childCount() > 0; t = t->child(0)) ++depth;
    // 100 objects in a row have 99 steps between them.
    EXPECT_EQ(depth, 99);
}

TEST_F(SceneLoaderTest, NumbersTheFieldCannotHoldAreRefusedWithTheirValue) {
    engine::log::Capture logs;
    // A float ends near 3.4e38, so 1e39 and 1e300 do not fit. An int ends at 2147483647, so
    // 2147483648 is the first value too large, and 3e9 shows that a number written as a float gets
    // the same check. 12.0 has no fraction and is accepted as 12.
    auto r = load(R"({"objects": [
      {"name": "A", "transform": {"position": [1e39, 0, 0], "scale": 1e300},
       "components": [{"type": "Probe", "counter": 3e9}]},
      {"name": "B", "components": [{"type": "Probe", "counter": 2147483648}]},
      {"name": "C", "components": [{"type": "Probe", "counter": 12.0,
                                    "onPoke": [{"method": "PokeInt", "arg": 9999999999}]}]}
    ]})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.errors, 5);
    // Refused numbers are neither clamped nor wrapped: the counter, the position and the scale
    // keep their defaults of 0, 0 and 1.
    EXPECT_EQ(world.find("A")->getComponent<Probe>()->counter, 0);
    EXPECT_EQ(world.find("A")->transform().localPosition().x, 0.0f);
    EXPECT_EQ(world.find("A")->transform().localScale().x, 1.0f);
    EXPECT_EQ(world.find("C")->getComponent<Probe>()->counter, 12);
    for (const char* needle : {"/objects/0/transform/position/0: value 1e+39 is out of range for a float",
                               "/objects/0/transform/scale: value 1e+300 is out of range for a float",
                               "/objects/0/components/0/counter: value 3000000000.0 is out of range",
                               "/objects/1/components/0/counter: value 2147483648 is out of range",
                               "/objects/2/components/0/onPoke/0: value 9999999999 is out of range"}) {
        EXPECT_TRUE(logs.contains(needle)) << needle << "\n" << logs.text();
    }
}

namespace {

// The objects below `go` as "name:counter" lines in tree order, for comparing two builds.
std::string outline(GameObject& go) {
    // An object gives name:counter>other, then each child in brackets. The part after the name is
    // left out for an object without a Probe, and "null" marks a reference that is not set. The
    // result is a single string, so two trees compare with ==.
    std::string out = go.name();
    if (auto* p = go.getComponent<Probe>()) {
        out += ":" + std::to_string(p->counter) + ">" + (p->other ? p->other->name() : std::string("null"));
    }
    for (engine::Transform* c : go.transform().children()) out += "(" + outline(c->gameObject()) + ")";
    return out;
}

}  // namespace

TEST_F(SceneLoaderTest, AnInstanceBuiltOnActivationMatchesOneLoadedInactive) {
    dir.write("levels/Level01.json", R"({"object": {"name": "Level01",
        "components": [{"type": "Probe", "counter": 3, "other": "./Herd/Deer"}],
        "children": [{"name": "Herd", "children": [{"name": "Deer", "prefab": "prefabs/Deer"}]}]}})");
    dir.write("prefabs/Deer.json", R"({"object": {"name": "Deer", "components": [{"type": "Probe", "counter": 1}],
        "children": [{"name": "Head", "components": [{"type": "Probe", "other": "/Levels"}]}]}})");
    // The flag text brings its own comma, so it can be put between two keys, and an empty flag
    // still leaves valid JSON.
    auto scene = [](const char* flag) {
        return std::string(R"({"objects": [{"name": "Levels", "children": [
            {"prefab": "levels/Level01", "name": "First", "active": false, )") +
               flag + R"( "transform": {"position": [4, 0, 0]},
             "components": [{"type": "Probe", "counter": 7}]}]}]})";
    };
    std::vector<std::string> journals[2];
    std::string outlines[2];
    for (int lazy = 0; lazy < 2; ++lazy) {
        // Each pass gets a world of its own, so that neither build can see the objects of the
        // other.
        engine::World w;
        dir.write("scene.json", scene(lazy ? R"("buildOnActivate": true,)" : ""));
        Probe::journal().clear();
        auto r = SceneLoader::loadFile(w, dir / "scene.json");
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.errors, 0);
        GameObject* level = &w.roots().front()->transform().children().front()->gameObject();
        ASSERT_EQ(level->name(), "First");
        if (lazy) {
            // Before activation there is just an empty object holding the place: Levels and First
            // make two, with no components or children yet.
            EXPECT_TRUE(level->components().empty());
            EXPECT_TRUE(level->transform().children().empty());
            EXPECT_EQ(w.objectCount(), 2u);
        }
        // In the lazy pass this call builds the contents. In the other pass they exist already and
        // are switched on.
        level->setActive(true);
        EXPECT_FLOAT_EQ(level->transform().position().x, 4.0f);
        journals[lazy] = Probe::journal();
        outlines[lazy] = outline(*level);
        // A second activation builds nothing more.
        level->setActive(false);
        level->setActive(true);
        EXPECT_EQ(outline(*level), outlines[lazy]);
    }
    // First has the 7 from the scene instead of the prefab's 3, but keeps the prefab's reference
    // to the deer. Herd has no Probe. The head refers to "/Levels", an object of the scene outside
    // both prefabs, which must be found even when the build happens long after the load.
    EXPECT_EQ(outlines[1], "First:7>Deer(Herd(Deer:1>null(Head:0>Levels)))");
    EXPECT_EQ(outlines[1], outlines[0]);
    // The journals must agree as well, so the late build makes the probes note the same calls in
    // the same order.
    EXPECT_EQ(journals[1], journals[0]);
}

TEST_F(SceneLoaderTest, AnUnbuiltInstanceCanBeCopiedOrDestroyedBeforeItIsActivated) {
    dir.write("prefabs/Deer.json", R"({"object": {"name": "Deer", "children": [{"name": "Head"}]}})");
    auto r = load(R"({"objects": [
        {"prefab": "prefabs/Deer", "name": "Kept", "active": false, "buildOnActivate": true},
        {"prefab": "prefabs/Deer", "name": "Gone", "active": false, "buildOnActivate": true},
        {"prefab": "prefabs/Deer", "name": "Eager", "buildOnActivate": true}]})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.errors, 0);
    ASSERT_EQ(world.roots().size(), 3u);
    GameObject* kept = world.roots()[0];
    GameObject* gone = world.roots()[1];
    // An instance active at load has nothing to wait for.
    EXPECT_NE(world.roots()[2]->transform().find("Head"), nullptr);
    // The copy is taken while kept is still unbuilt, so it has to take over the pending build as
    // well. Each of the two then builds its own head when it is activated.
    GameObject* copy = world.instantiate(*kept);
    world.destroy(gone);
    // Runs a frame after the destroy, so that an instance removed before it was ever built goes
    // through the world's update.
    world.tick(1.0f / 60.0f);
    copy->setActive(true);
    kept->setActive(true);
    EXPECT_NE(copy->transform().find("Head"), nullptr);
    EXPECT_NE(kept->transform().find("Head"), nullptr);
    // One child means that the copy was built once and not a second time when kept was activated.
    EXPECT_EQ(copy->transform().children().size(), 1u);
}
