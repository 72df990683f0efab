#include "engine/physics/PhysicsFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace physics_test {
namespace {

using namespace engine;

class PhysicsContactTest : public PhysicsFixture {
protected:
    // A kinematic projectile whose trigger sits on a child, flying along +z from z = 0.
    GameObject* projectile(bool triggerOnChild = true) {
        GameObject* root = object("Projectile", {0, 0, 0});
        body(*root, true);
        GameObject* tip = triggerOnChild ? object("Tip", {0, 0, 0}, 0, &root->transform()) : root;
        auto* c = tip->addComponent<SphereCollider>();
        c->radius = 0.2f;
        c->isTrigger = true;
        return root;
    }
    void flyTo(GameObject* go, float z) {
        go->transform().setPosition({0, 0, z});
        step();
    }
};

TEST_F(PhysicsContactTest, TriggerEntryReachesTheBodysObjectAndTheColliderOnce) {
    GameObject* root = projectile();
    auto* rootLog = root->addComponent<ContactLog>();
    auto* tipLog = root->transform().child(0)->gameObject().addComponent<ContactLog>();
    auto* target = box("Head", {0, 0, 5});
    auto* targetLog = target->gameObject().addComponent<ContactLog>();

    for (float z = 1; z <= 8; z += 1) flyTo(root, z);

    EXPECT_EQ(rootLog->events, (std::vector<std::string>{"enter Head", "exit Head"}));
    EXPECT_EQ(tipLog->events, rootLog->events);
    EXPECT_EQ(targetLog->events, (std::vector<std::string>{"enter Tip", "exit Tip"}));
}

TEST_F(PhysicsContactTest, DisabledComponentsOnActiveObjectsStillHear) {
    GameObject* root = projectile(false);
    auto* log = root->addComponent<ContactLog>();
    log->setEnabled(false);
    box("Wall", {0, 0, 3});
    for (float z = 1; z <= 4; z += 1) flyTo(root, z);
    EXPECT_EQ(log->count("enter Wall"), 1);
}

TEST_F(PhysicsContactTest, TriggerNeedsABodyOnOneSide) {
    // Two colliders without bodies never report, even when one is a trigger and they overlap.
    BoxCollider* zone = box("Zone", {0, 0, 0}, Vec3(4.0f));
    zone->isTrigger = true;
    auto* zoneLog = zone->gameObject().addComponent<ContactLog>();
    box("Rock", {0, 0, 0});
    step(3);
    EXPECT_TRUE(zoneLog->events.empty());

    // A kinematic body counts.
    GameObject* cart = object("Cart", {0, 0, 10});
    body(*cart, true);
    cart->addComponent<BoxCollider>();
    step();
    cart->transform().setPosition({0, 0, 0});
    step();
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Cart"}));
}

TEST_F(PhysicsContactTest, DisabledColliderTakesNoPartInContacts) {
    GameObject* root = projectile(false);
    auto* log = root->addComponent<ContactLog>();
    BoxCollider* wall = box("Wall", {0, 0, 3});
    wall->setEnabled(false);
    for (float z = 1; z <= 4; z += 1) flyTo(root, z);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(PhysicsContactTest, FallingBodyReportsOneCollisionEntryWithItsImpact) {
    BoxCollider* ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = object("Ball", {0, 2, 0});
    body(*ball, false);
    ball->addComponent<SphereCollider>();
    auto* ballLog = ball->addComponent<ContactLog>();
    auto* groundLog = ground->gameObject().addComponent<ContactLog>();

    step(150);  // falls and comes to rest

    ASSERT_EQ(ballLog->count("hit Ground"), 1);
    ASSERT_EQ(groundLog->count("hit Ball"), 1);
    const Collision& seenByBall = ballLog->collisions.front();
    EXPECT_EQ(seenByBall.collider, ground);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(seenByBall.normal, Vec3(0, 1, 0), 1e-3f)));
    EXPECT_NEAR(seenByBall.point.y, 0.0f, 0.05f);
    // Dropped from 1.5 m above contact: about 5.4 m/s at impact, the ground rising towards the ball.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, 5.4f, 0.3f);
    const Collision& seenByGround = groundLog->collisions.front();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(seenByGround.normal, Vec3(0, -1, 0), 1e-3f)));
    EXPECT_NEAR(seenByGround.relativeVelocity.y, -5.4f, 0.3f);
    EXPECT_EQ(seenByGround.rigidbody, ball->getComponent<Rigidbody>());
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsContactTest, CollidersOfOneBodyNeverMeetEachOther) {
    GameObject* root = projectile();
    root->addComponent<BoxCollider>();  // overlaps the trigger on its child
    auto* log = root->addComponent<ContactLog>();
    for (float z = 1; z <= 3; z += 1) flyTo(root, z);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(PhysicsContactTest, TriggerContactHoldsAtATouchAndEndsOnceApart) {
    GameObject* root = projectile(false);
    auto* log = root->addComponent<ContactLog>();
    box("Wall", {0, 0, 3});
    const float touching = 2.5f - 0.2f;  // the tip's surface on the wall's face
    // In; back to a hair's breadth from the face and in again: one contact. Then 5 cm clear of
    // the face, still close enough for Bullet to keep the pair, yet out; in again; far away.
    for (float z : {3.0f, touching - 0.001f, 3.0f, touching - 0.05f, 3.0f, 1.0f}) flyTo(root, z);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Wall", "exit Wall", "enter Wall", "exit Wall"}));
}

TEST_F(PhysicsContactTest, IgnoredPairNeitherCollidesNorReports) {
    BoxCollider* ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = object("Ball", {0, 2, 0});
    body(*ball, false);
    auto* ballCollider = ball->addComponent<SphereCollider>();
    auto* log = ball->addComponent<ContactLog>();
    physics().ignoreCollision(*ballCollider, *ground);
    EXPECT_TRUE(physics().isCollisionIgnored(*ground, *ballCollider));
    step(100);
    EXPECT_TRUE(log->events.empty());
    EXPECT_LT(ball->transform().position().y, -5.0f) << "fell through";
}

// Ignores the pair from inside the collision callback, as a ricochet does.
class IgnoreOnHit : public Component {
public:
    int hits = 0;
    void onCollisionEnter(const Collision& c) override {
        ++hits;
        PhysicsWorld::of(world())->ignoreCollision(*getComponent<Collider>(), *c.collider);
    }
};

TEST_F(PhysicsContactTest, IgnoringFromTheCallbackEndsTheExistingContact) {
    box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = object("Ball", {0, 1, 0});
    body(*ball, false);
    ball->addComponent<SphereCollider>();
    auto* ignorer = ball->addComponent<IgnoreOnHit>();
    step(30);
    EXPECT_EQ(ignorer->hits, 1);
    step(50);
    EXPECT_EQ(ignorer->hits, 1);
    EXPECT_LT(ball->transform().position().y, -1.0f) << "the ground no longer holds it";
}

TEST_F(PhysicsContactTest, LayerMatrixSeparatesLayers) {
    physics().setLayersCollide(8, 9, false);
    box("Ground", {0, -0.5f, 0}, {20, 1, 20}, 9);
    GameObject* ball = object("Ball", {0, 1, 0}, 8);
    body(*ball, false);
    ball->addComponent<SphereCollider>();
    step(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);
    physics().setLayersCollide(8, 9, true);
    box("Floor", {0, -20.5f, 0}, {20, 1, 20}, 9);
    step(150);
    EXPECT_NEAR(ball->transform().position().y, -19.5f, 0.05f);
}

// Moves the projectile in the physics step, before that step's contacts.
class StepMover : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    void fixedUpdate() override {
        journal->push_back("fixed");
        transform().translate({0, 0, 1}, true);
    }
    void onTriggerEnter(Collider&) override { journal->push_back("enter"); }
};

TEST_F(PhysicsContactTest, PerStepCallbackRunsBeforeThatStepsContacts) {
    GameObject* root = projectile(false);
    std::vector<std::string> journal;
    auto* mover = root->addComponent<StepMover>();
    mover->journal = &journal;
    box("Wall", {0, 0, 2}, {4, 4, 0.5f});
    step(4);
    // A new component's steps begin after its first frame: the first move reaches z = 1, the second
    // z = 2 inside the wall, and that same step reports the entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed", "fixed", "enter", "fixed"}));
}

}  // namespace
}  // namespace physics_test
