#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using namespace engine;

class PhysicsSyncTest : public PhysicsFixture {};

// Moves its object in the frame update, as a tween or a path follower does.
class Mover : public Component {
public:
    Vec3 to{0.0f};
    void update() override { transform().setPosition(to); }
    int updateOrder() const override { return -10; }
};

// Casts in the frame update, after the mover.
class Looker : public Component {
public:
    Vec3 origin{0.0f};
    Vec3 direction{0, 0, 1};
    std::string seen;
    void update() override {
        auto hit = PhysicsWorld::of(world())->raycast(origin, direction, 100.0f, LayerMask::all());
        seen = hit ? hit->object->name() : "";
    }
    int updateOrder() const override { return 10; }
};

TEST_F(PhysicsSyncTest, KinematicObjectMovedThisFrameIsFoundWhereItIsNow) {
    GameObject* mover = object("Bullet", {0, 0, 5});
    body(*mover, true);
    mover->addComponent<SphereCollider>();
    step(100);
    ASSERT_EQ(mover->transform().position(), Vec3(0, 0, 5)) << "kinematic: no gravity";

    auto* move = mover->addComponent<Mover>();
    move->to = {20, 0, 5};
    auto* look = object("Eye", {0, 0, 0})->addComponent<Looker>();
    look->origin = {20, 0, 0};
    step();
    EXPECT_EQ(look->seen, "Bullet");
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all())) << "left its old place";
}

TEST_F(PhysicsSyncTest, ColliderMovedThroughItsParentIsFoundAtItsNewPlace) {
    GameObject* parent = object("Cart", {0, 0, 0});
    GameObject* child = object("Crate", {0, 0, 5}, 0, &parent->transform());
    child->addComponent<BoxCollider>();
    step(100);  // at rest: checked before steps only

    parent->transform().setPosition({30, 0, 0});
    step();
    EXPECT_TRUE(physics().raycast({30, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all()));
    // Seen moving, it is now checked before each query as well.
    parent->transform().setPosition({60, 0, 0});
    auto hit = physics().raycast({60, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), child);
}

TEST_F(PhysicsSyncTest, SizeAndScaleChangesReshapeTheCollider) {
    BoxCollider* b = box("Box", {0, 0, 10});
    b->size = {1, 1, 4};  // right after adding, before any step
    auto hit = physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.0f, 1e-3f);

    step(100);
    b->transform().setLocalScale({1, 1, 2});
    step();
    hit = physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 6.0f, 1e-3f);
}

TEST_F(PhysicsSyncTest, CentreOffsetFollowsRotationAndScale) {
    auto* c = object("Arm", {0, 0, 0})->addComponent<SphereCollider>();
    c->center = {0, 0, 2};
    c->transform().setLocalScale(Vec3(2.0f));
    c->transform().setEulerAngles({0, 90, 0});  // local +z now points along world +x
    step();
    auto hit = physics().raycast({10, 0, 0}, {-1, 0, 0}, 100.0f, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 5.0f, 1e-3f);  // centre at x = 4, radius 0.5 * 2
}

TEST_F(PhysicsSyncTest, ReparentingUnderABodyMakesTheColliderMoveWithIt) {
    GameObject* ball = object("Ball", {0, 10, 0});
    body(*ball, false);
    ball->addComponent<SphereCollider>();
    BoxCollider* tag = box("Tag", {0, 10, 0.5f}, Vec3(0.2f));
    tag->isTrigger = true;
    step();
    tag->transform().setParent(&ball->transform());
    step(25);
    EXPECT_EQ(tag->attachedRigidbody(), ball->getComponent<Rigidbody>());
    float y = tag->transform().position().y;
    EXPECT_LT(y, 9.0f) << "the tag falls with the ball";
    auto hit = physics().raycast({0, y, 5}, {0, 0, -1}, 100.0f, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), tag);
}

TEST_F(PhysicsSyncTest, SceneUnloadStartsAFreshWorldAndKeepsSurvivors) {
    GameObject* kept = object("Kept", {0, 0, 5});
    kept->addComponent<BoxCollider>();
    world.keepAlive(kept);
    box("Gone", {0, 0, 3});
    step();
    world.unloadScene();
    auto hit = physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), kept);
    EXPECT_EQ(physics().colliderCount(), 1u);
}

}  // namespace
}  // namespace physics_test
