/*
 * Checks the scene queries of the physics world: rays, lines, sphere casts and sphere overlaps.
 * The tests place colliders at known distances, usually along +z from the origin, and compare the
 * hit with values that follow from the shapes' sizes. Most queries run without any step() after
 * the setup, so they also require that a query sees new, moved, disabled or relayered colliders by
 * itself. Single casts return something that tests false on a miss, while the other queries return
 * lists.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/TerrainCollider.h"

#include <glm/gtc/epsilon.hpp>

#include <algorithm>
#include <limits>

namespace physics_test {
namespace {

using namespace engine;

class PhysicsRaycastTest : public PhysicsFixture {};

TEST_F(PhysicsRaycastTest, HitRecordDescribesTheNearestSurface) {
    box("Far", {0, 0, 10});
    BoxCollider* nearBox = box("Near", {0, 0, 5});
    // A non-unit direction must not stretch the distance.
    auto hit = physics().raycast({0, 0, 0}, {0, 0, 7}, 100.0f, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), nearBox);
    EXPECT_EQ(hit->object.get(), &nearBox->gameObject());
    EXPECT_EQ(hit->transform.get(), &nearBox->transform());
    // The box has no Rigidbody, so the hit names none, and its transform is that of the collider's
    // own object.
    EXPECT_FALSE(hit->body);
    // The box is 1 m deep and centred at z = 5, so its near face is at 4.5. Had the direction's
    // length of 7 leaked into the result, this would differ.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(hit->point, Vec3(0, 0, 4.5f), 1e-3f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(hit->normal, Vec3(0, 0, -1), 1e-3f)));

    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 4.0f, LayerMask::all())) << "shorter than the gap";
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 0}, 100.0f, LayerMask::all())) << "no direction";
    // NaN in an origin, a radius or a centre has to end as a plain miss or an empty list.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(physics().raycast({nan, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all()));
    EXPECT_FALSE(physics().sphereCast({0, 0, 0}, nan, {0, 0, 1}, 100.0f, LayerMask::all()));
    EXPECT_TRUE(physics().overlapSphere({0, 0, nan}, 1.0f, LayerMask::all()).empty());
}

TEST_F(PhysicsRaycastTest, RayThroughTriggerHitsItUnlessTriggersAreIgnored) {
    BoxCollider* trigger = box("Trigger", {0, 0, 3});
    trigger->isTrigger = true;
    BoxCollider* wall = box("Wall", {0, 0, 6});
    struct Case {
        QueryTriggers triggers;
        Collider* expected;
    };
    // For casts, Default acts like Collide, so the trigger at z = 3 hides the wall at z = 6.
    // overlapSphere differs: its default leaves triggers out.
    for (const Case& c : {Case{QueryTriggers::Default, trigger}, Case{QueryTriggers::Collide, trigger},
                          Case{QueryTriggers::Ignore, wall}}) {
        auto hit = physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all(), c.triggers);
        ASSERT_TRUE(hit) << static_cast<int>(c.triggers);
        EXPECT_EQ(hit->collider.get(), c.expected) << static_cast<int>(c.triggers);
    }
}

TEST_F(PhysicsRaycastTest, RayStartingInsideAColliderSkipsIt) {
    Collider* shapes[] = {box("Box", {0, 0, 0}, Vec3(2.0f)), sphere("Sphere", {10, 0, 0}, 1.0f),
                          object("Capsule", {20, 0, 0})->addComponent<CapsuleCollider>()};
    // 40 m wide around x = 10, it spans x = -10 to 30 and so stands behind all three shapes at x =
    // 0, 10 and 20.
    BoxCollider* wall = box("Wall", {10, 0, 5}, {40, 2, 1});
    for (Collider* inside : shapes) {
        // Slightly off centre, so that the ray does not start at the exact middle of the shape.
        Vec3 origin = inside->transform().position() + Vec3(0, 0.1f, 0);
        auto hit = physics().raycast(origin, {0, 0, 1}, 100.0f, LayerMask::all());
        ASSERT_TRUE(hit) << inside->gameObject().name();
        EXPECT_EQ(hit->collider.get(), wall) << inside->gameObject().name();
        // The same shape still blocks a ray that starts outside it.
        auto fromOutside = physics().raycast(origin - Vec3(0, 0, 3), {0, 0, 1}, 100.0f, LayerMask::all());
        ASSERT_TRUE(fromOutside);
        EXPECT_EQ(fromOutside->collider.get(), inside) << inside->gameObject().name();
    }
}

TEST_F(PhysicsRaycastTest, LayerMaskSelectsLayersIncludingTheSignBit) {
    // Each box stands at z = 2 + layer, so the nearest hit is the lowest layer that the mask lets
    // through: with layers 30 and 31 selected, L30 at z = 32 comes before L31 at z = 33.
    for (int layer : {0, 5, 30, 31})
        box("L" + std::to_string(layer), {0, 0, 2.0f + layer}, Vec3(1.0f), layer);
    struct Case {
        LayerMask mask;
        const char* expected;  // nearest hit, or null for none
    };
    // Layer n is bit n, which makes layer 31 the top bit, 0x80000000. A signed shift or comparison
    // in the filter would show up in the L31 cases.
    const Case cases[] = {
        {LayerMask::all(), "L0"},         {LayerMask::of({31}), "L31"},
        {LayerMask::of({30, 31}), "L30"}, {LayerMask::all().without(0).without(5), "L30"},
        {LayerMask{0x80000000u}, "L31"},  {LayerMask::of({1, 2}), nullptr},
        {LayerMask::none(), nullptr},
    };
    for (const Case& c : cases) {
        auto hit = physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, c.mask);
        // Misses must leave the loop here, because the lines below dereference the hit.
        if (!c.expected) {
            EXPECT_FALSE(hit) << std::hex << c.mask.bits;
            continue;
        }
        ASSERT_TRUE(hit) << std::hex << c.mask.bits;
        EXPECT_EQ(hit->object->name(), c.expected) << std::hex << c.mask.bits;
    }
}

TEST_F(PhysicsRaycastTest, DefaultMaskLeavesOutTheIgnoreQueriesLayer) {
    // Nearer than the other box, so it would win if the default mask included its layer.
    box("Hidden", {0, 0, 2}, Vec3(1.0f), PhysicsWorld::kIgnoreQueriesLayer);
    box("Seen", {0, 0, 4});
    auto hit = physics().raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Seen");
}

TEST_F(PhysicsRaycastTest, LayerChangedByCodeCountsAtTheNextQuery) {
    BoxCollider* b = box("Box", {0, 0, 3}, Vec3(1.0f), 13);
    step(100);  // long at rest, so no longer checked before every query
    // No step follows, so the queries themselves must pick up the new layer. Both directions are
    // checked: the old layer no longer matches and the new one does.
    b->gameObject().setLayer(0);
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::of({13})));
    EXPECT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::of({0})));
}

TEST_F(PhysicsRaycastTest, DisabledColliderOrInactiveObjectIsNotHit) {
    BoxCollider* front = box("Front", {0, 0, 3});
    box("Back", {0, 0, 6});
    // Dereferences the hit unchecked. This holds because "Back" stays enabled and active
    // throughout, leaving something to hit.
    auto nearest = [&] {
        return physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all())->object->name();
    };
    ASSERT_EQ(nearest(), "Front");
    front->setEnabled(false);
    EXPECT_EQ(nearest(), "Back");
    front->setEnabled(true);
    EXPECT_EQ(nearest(), "Front");
    front->gameObject().setActive(false);
    EXPECT_EQ(nearest(), "Back");
    front->gameObject().setActive(true);
    EXPECT_EQ(nearest(), "Front");
}

TEST_F(PhysicsRaycastTest, AllHitsComeOnceEachNearestFirst) {
    // Created far to near, so that Bullet's own order is not already the answer.
    for (int i = 5; i >= 1; --i) box("B" + std::to_string(i), {0, 0, 3.0f * i});
    // The boxes stand at 3, 6, 9, 12 and 15, so 7.5 puts the trigger between B2 and B3 and shows
    // that triggers are sorted in with the rest.
    BoxCollider* t = box("Trigger", {0, 0, 7.5f});
    t->isTrigger = true;
    auto* mesh = object("Mesh", {0, 0, 20})->addComponent<MeshCollider>();
    // Two facing quads: the ray enters through the front of the first only.
    mesh->setMesh(
        {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
        {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7});

    // A direction of length 2 must not halve or double the distances; the mesh is still expected
    // at 20.
    auto hits = physics().raycastAll({0, 0, 0}, {0, 0, 2}, 100.0f, LayerMask::all());
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"B1", "B2", "Trigger", "B3", "B4", "B5", "Mesh"}));
    // Equal distances are allowed; only a decrease would break the order.
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    EXPECT_NEAR(hits.back().distance, 20.0f, 1e-3f);

    auto solid = physics().raycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all(), QueryTriggers::Ignore);
    // Just one of the hits is a trigger, so leaving triggers out shortens the list by exactly one.
    EXPECT_EQ(solid.size(), hits.size() - 1);
}

TEST_F(PhysicsRaycastTest, MeshAndTerrainAreSolidFromTheirFrontOnly) {
    auto* mesh = object("Mesh", {0, 0, 0})->addComponent<MeshCollider>();
    mesh->setMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});  // facing up
    auto* terrain = object("Terrain", {10, 0, 0})->addComponent<TerrainCollider>();
    terrain->cellSize = 2.0f;
    // Nine samples at a spacing of 2 cover 4 x 4 m, starting at the object's position and not
    // centred on it: x = 10 to 14, z = 0 to 4. Index 4 is the middle sample.
    terrain->setHeights(3, 3, {0, 0, 0, 0, 4, 0, 0, 0, 0});

    auto down = physics().raycast({0, 5, 0}, {0, -1, 0}, 100.0f, LayerMask::all());
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider.get(), mesh);
    EXPECT_NEAR(down->normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(physics().raycast({0, -5, 0}, {0, 1, 0}, 100.0f, LayerMask::all()));

    // The peak sample (1, 1) stands at local (2, 4, 2); halfway down a cell diagonal from it, at 2.
    auto peak = physics().raycast({12, 10, 2}, {0, -1, 0}, 100.0f, LayerMask::all());
    ASSERT_TRUE(peak);
    EXPECT_EQ(peak->collider.get(), terrain);
    EXPECT_NEAR(peak->point.y, 4.0f, 1e-3f);
    // The point is the centre of a cell whose corners have heights 4, 0, 0 and 0, so the result
    // depends on how the cell is split into triangles. Along the diagonal from the peak it is (4 +
    // 0) / 2 = 2; along the other diagonal it would be 0.
    auto slope = physics().raycast({13, 10, 1}, {0, -1, 0}, 100.0f, LayerMask::all());
    ASSERT_TRUE(slope);
    EXPECT_NEAR(slope->point.y, 2.0f, 1e-3f);
    EXPECT_FALSE(physics().raycast({13, -5, 1}, {0, 1, 0}, 100.0f, LayerMask::all()));
}

TEST_F(PhysicsRaycastTest, SphereCastHitsWhereTheRayMisses) {
    // It spans x = 0.4 to 0.8, so a ray at x = 0 passes it while a sphere of radius 0.5 overlaps
    // it by 0.1.
    BoxCollider* post = box("Post", {0.6f, 0, 5}, {0.4f, 4, 0.4f});
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 20.0f, LayerMask::all()));
    auto hit = physics().sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 20.0f, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), post);
    // The sphere's centre stops where its surface touches the post's near edge.
    EXPECT_GT(hit->distance, 4.3f);
    // The touched edge is at x = 0.4, z = 4.8, so the centre stops at 4.8 - sqrt(0.25 - 0.16) =
    // 4.5. A flat contact would stop it at 4.3. The distance is that of the centre, while point
    // lies on the post.
    EXPECT_LT(hit->distance, 4.8f);
    EXPECT_NEAR(hit->point.z, 4.8f, 1e-2f);
    EXPECT_FALSE(physics().sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 20.0f, LayerMask::of({3})));
}

TEST_F(PhysicsRaycastTest, SphereCastAllIsSortedAndSkipsWhatItStartsIn) {
    box("Start", {0, 0, 0}, Vec3(2.0f));
    // Created before the nearer "B", so creation order would give the wrong answer. Both boxes
    // reach across x = 0.
    box("A", {0.4f, 0, 8});
    box("B", {-0.4f, 0, 4});
    auto hits = physics().sphereCastAll({0, 0, 0}, 0.3f, {0, 0, 1}, 20.0f, LayerMask::all());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "B");
    EXPECT_EQ(hits[1].object->name(), "A");
}

TEST_F(PhysicsRaycastTest, OverlapSphereSkipsTriggersUnlessAsked) {
    box("Solid", {1, 0, 0});
    box("Trigger", {-1, 0, 0})->isTrigger = true;
    box("Far", {9, 0, 0});
    // Has a layer of its own so that the first query can mask it out. The second query finds it
    // although the sphere lies wholly inside, unlike a cast, which skips what it starts in.
    box("Enclosing", {0, 0, 0}, Vec3(20.0f), 4);
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        // Sorted by name, so the test does not depend on the order in which overlaps are returned.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 1.0f, LayerMask::all().without(4))),
              (std::vector<std::string>{"Solid"}));
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 1.0f, LayerMask::all(), QueryTriggers::Collide)),
              (std::vector<std::string>{"Enclosing", "Solid", "Trigger"}));
}

TEST_F(PhysicsRaycastTest, LinecastStopsAtTheSegmentEnd) {
    box("Wall", {0, 0, 5});
    EXPECT_FALSE(physics().linecast({0, 0, 0}, {0, 0, 4}, LayerMask::all()));
    auto hit = physics().linecast({0, 0, 0}, {0, 0, 6}, LayerMask::all());
    ASSERT_TRUE(hit);
    // Measured in metres from the start, not as the fraction 4.5 / 6 = 0.75 of the segment.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsRaycastTest, HitOnABodysChildNamesTheChildAndTheBody) {
    GameObject* root = object("Animal", {0, 0, 5});
    body(*root, false);
    GameObject* head = object("Head", {0, 1, 5}, 15, &root->transform());
    auto* headCollider = head->addComponent<SphereCollider>();
    GameObject* torso = object("Torso", {0, -1, 5}, 13, &root->transform());
    torso->addComponent<BoxCollider>();

    auto hit = physics().raycast({0, 1, 0}, {0, 0, 1}, 100.0f, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), headCollider);
    EXPECT_EQ(hit->object.get(), head);
    EXPECT_EQ(hit->body.get(), root->getComponent<Rigidbody>());
    // With a body, transform is that of the body's object, while object stays the child that
    // carries the collider.
    EXPECT_EQ(hit->transform.get(), &root->transform());
    // Per-collider layers still filter inside one simulated body.
    EXPECT_FALSE(physics().raycast({0, 1, 0}, {0, 0, 1}, 100.0f, LayerMask::of({13})));
    auto torsoHit = physics().raycast({0, -1, 0}, {0, 0, 1}, 100.0f, LayerMask::of({13}));
    ASSERT_TRUE(torsoHit);
    EXPECT_EQ(torsoHit->object.get(), torso);

    // Takes one collider out of a body that keeps another. The torso must stay hittable and the
    // body must go on simulating.
    headCollider->setEnabled(false);
    EXPECT_FALSE(physics().raycast({0, 1, 0}, {0, 0, 1}, 100.0f, LayerMask::all())) << "gone from the body";
    EXPECT_TRUE(physics().raycast({0, -1, 0}, {0, 0, 1}, 100.0f, LayerMask::all()));
    step(5);
    EXPECT_LT(root->transform().position().y, 0.0f) << "still a falling body";
    // The root has fallen, yet the child's local offset is exactly unchanged: children follow the
    // body and are not moved on their own.
    EXPECT_EQ(torso->transform().localPosition(), Vec3(0, -1, 0));
}

TEST_F(PhysicsRaycastTest, KeptHitReadsMissingOnceTheObjectIsDestroyed) {
    box("Target", {0, 0, 3});
    auto hit = physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all());
    ASSERT_TRUE(hit && hit->collider);
    // The copy outlives the query result. Its references must turn empty by the step after
    // destroy(); the test does not ask for that any earlier.
    RaycastHit kept = *hit;
    world.destroy(kept.object.get());
    step();
    EXPECT_FALSE(kept.collider);
    EXPECT_FALSE(kept.object);
    EXPECT_FALSE(kept.transform);
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all()));
}

}  // namespace
}  // namespace physics_test
