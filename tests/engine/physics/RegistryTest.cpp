#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

namespace physics_test {
namespace {

using namespace engine;

class PhysicsRegistryTest : public PhysicsFixture {};

TEST_F(PhysicsRegistryTest, EveryTypeIsRegisteredWithItsFields) {
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"BoxCollider", {"isTrigger", "center", "size"}},
        {"SphereCollider", {"isTrigger", "center", "radius"}},
        {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
        {"MeshCollider", {"isTrigger", "vertices", "indices"}},
        {"TerrainCollider", {"columns", "rows", "cellSize", "heights"}},
        {"Rigidbody",
         {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "freezeRotation",
          "maxAngularVelocity"}},
    };
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::instance().find(c.type);
        ASSERT_TRUE(info) << c.type;
        // A type without a create function could be looked up but not constructed. The assertion
        // on info comes first because this line dereferences it.
        ASSERT_TRUE(info->create) << c.type;
        // The names are the keys a scene file uses, so renaming one breaks existing scenes as well
        // as this test.
        for (const char* f : c.fields) EXPECT_TRUE(info->findField(f)) << c.type << "." << f;
    }
}

TEST_F(PhysicsRegistryTest, SceneFileAuthorsCollidersAndBodies) {
    auto doc = nlohmann::json::parse(R"({"objects": [
      {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
      {"name": "Ball", "layer": 31, "transform": {"position": [0, 3, 0]},
       "components": [{"type": "Rigidbody", "mass": 3}, {"type": "SphereCollider", "radius": 0.25}]},
      {"name": "Ramp", "transform": {"position": [10, 0, 0]},
       "components": [{"type": "MeshCollider", "vertices": [[-1, 0, -1], [1, 0, -1], [1, 0, 1]],
                       "indices": [0, 2, 1]}]},
      {"name": "Hill", "transform": {"position": [20, 0, 0]},
       "components": [{"type": "TerrainCollider", "columns": 2, "rows": 2, "cellSize": 4,
                       "heights": [1, 1, 1, 1]}]}
    ]})");
    LoadResult loaded = SceneLoader::load(world, doc, "test-scene.json");
    ASSERT_TRUE(loaded.ok);
    // Checked apart from ok, since the two are separate results of a load.
    EXPECT_EQ(loaded.errors, 0);
    step(100);
    GameObject* ball = world.find("Ball");
    // The ground's top is at -0.5 + 0.5 = 0, so the ball rests with its centre one radius above
    // it, at 0.25. This shows that both the size and the radius were read from the file.
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(ball->getComponent<Rigidbody>()->mass, 3.0f);
    // The mask holds only the ball's layer, so a hit proves that layer 31 came through the file.
    EXPECT_TRUE(physics().raycast({0, 5, 0}, {0, -1, 0}, 10.0f, LayerMask::of({31})));
    // x = 10.5 lies past the ground's edge at x = 10, so only the ramp can be hit there. Locally
    // this is (0.5, -0.5), inside the triangle, whose winding faces up.
    auto ramp = physics().raycast({10.5f, 5, -0.5f}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(ramp);
    EXPECT_EQ(ramp->object->name(), "Ramp");
    // Two by two samples with a cell size of 4 make one cell from x = 20 to 24 and z = 0 to 4. The
    // ray meets its middle, where the height is 1 whichever way it is split.
    auto hill = physics().raycast({22, 5, 2}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(hill);
    EXPECT_NEAR(hill->point.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsRegistryTest, BadShapeDataIsLoggedAndLeftOut) {
    struct Case {
        std::function<void(GameObject&)> make;
        // A part of the expected message. It names the object, which is why the loop below calls
        // it "Bad".
        const char* logged;
    };
    const Case cases[] = {
        {[](GameObject& go) {
             go.addComponent<MeshCollider>()->setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3});
         },
         "MeshCollider on 'Bad': indices/2 is 3, outside the 3 vertices"},
        {[](GameObject& go) {
             go.addComponent<MeshCollider>()->setMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1});
         },
         "MeshCollider on 'Bad': indices must hold three per triangle"},
        {[](GameObject& go) {
             go.addComponent<TerrainCollider>()->setHeights(3, 3, {0, 0, 0});
         },
         "TerrainCollider on 'Bad': heights holds 3 samples, columns x rows is 9"},
        {[](GameObject& go) { go.addComponent<SphereCollider>()->radius = -1.0f; },
         "SphereCollider on 'Bad': radius must be"},
        {[](GameObject& go) { go.addComponent<CapsuleCollider>()->direction = 3; },
         "CapsuleCollider on 'Bad': direction must be 0 (x), 1 (y) or 2 (z), not 3"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message from an earlier case cannot satisfy a later
        // one.
        log::Capture capture;
        GameObject* go = object("Bad", {0, 0, 0});
        c.make(*go);
        step();
        EXPECT_TRUE(capture.contains(c.logged)) << capture.text();
        // The refused shape must also be absent from queries, not just reported.
        EXPECT_FALSE(physics().raycast({0, 5, 0.2f}, {0, -1, 0}, 10.0f)) << c.logged;
        // Removes the object and steps once more, so the next case starts without this collider in
        // the world.
        world.destroy(go);
        step();
    }
}

TEST_F(PhysicsRegistryTest, InstantiatedCopyCollidesLikeTheOriginal) {
    GameObject* prefab = object("Crate", {0, 0, 5});
    prefab->addComponent<BoxCollider>()->size = {2, 2, 2};
    body(*prefab, true);
    GameObject* copy = world.instantiate(*prefab);
    copy->transform().setPosition({10, 0, 5});
    auto hit = physics().raycast({10, 0, 0}, {0, 0, 1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), copy);
    // 5 minus half the size of 2 gives 4, so the copy took over the box size. The ray at x = 10
    // cannot meet the original at x = 0, and no step is needed after the copy was moved.
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    EXPECT_TRUE(hit->body);
}

}  // namespace
}  // namespace physics_test
