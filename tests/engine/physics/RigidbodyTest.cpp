#include "engine/physics/PhysicsFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace physics_test {
namespace {

using namespace engine;

class RigidbodyTest : public PhysicsFixture {
protected:
    Rigidbody* floatingBall(const std::string& name, const Vec3& position, float mass) {
        GameObject* go = object(name, position);
        go->addComponent<SphereCollider>();
        Rigidbody* rb = body(*go, false, mass);
        rb->useGravity = false;
        return rb;
    }
};

TEST_F(RigidbodyTest, DynamicBodyFallsAndWritesItsTransform) {
    GameObject* go = object("Stone", {0, 10, 0});
    go->addComponent<BoxCollider>();
    body(*go, false);
    step(50);
    // One second of fall: about 4.9 m and 9.8 m/s.
    EXPECT_NEAR(go->transform().position().y, 10.0f - 4.9f, 0.15f);
    EXPECT_NEAR(go->getComponent<Rigidbody>()->velocity().y, -9.81f, 0.05f);
}

TEST_F(RigidbodyTest, WithoutGravityItKeepsItsVelocity) {
    Rigidbody* rb = floatingBall("Probe", {0, 0, 0}, 2.0f);
    rb->setVelocity({1, 0, 0});
    step(50);
    EXPECT_NEAR(rb->transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(rb->transform().position().y, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ImpulseAtCentreChangesVelocityByImpulseOverMass) {
    struct Case {
        ForceMode mode;
        float mass;
        float expectedSpeed;
    };
    const Case cases[] = {
        {ForceMode::Impulse, 10.0f, 5.0f},          // 50 N s on 10 kg
        {ForceMode::VelocityChange, 10.0f, 50.0f},  // mass ignored
        {ForceMode::Impulse, 2.0f, 25.0f},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = floatingBall("Ball", {0, 0, 0}, c.mass);
        step(200);  // long enough for Bullet to put it to sleep
        rb->addForce({50, 0, 0}, c.mode);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
        step();
        EXPECT_NEAR(rb->transform().position().x, c.expectedSpeed * 0.02f, 1e-3f)
            << "moved although it slept";
        world.destroy(&rb->gameObject());
        step();
    }
}

TEST_F(RigidbodyTest, ForceActsOverOneStep) {
    Rigidbody* rb = floatingBall("Ball", {0, 0, 0}, 4.0f);
    rb->addForce({0, 0, 100});
    EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-6f);
    step();
    EXPECT_NEAR(rb->velocity().z, 100.0f / 4.0f * 0.02f, 1e-4f);
    step();
    EXPECT_NEAR(rb->velocity().z, 100.0f / 4.0f * 0.02f, 1e-4f) << "cleared after its step";
}

TEST_F(RigidbodyTest, ImpulseOffCentreAlsoSpins) {
    Rigidbody* rb = floatingBall("Ball", {0, 0, 0}, 1.0f);
    rb->addForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
    EXPECT_LT(rb->angularVelocity().y, -0.1f) << "pushed forward on its right side, it turns left";
}

TEST_F(RigidbodyTest, ExplosionGivesEveryMassTheSameSpeedChange) {
    const float blastForce = 20.0f;
    const float radius = 10.0f;
    const Vec3 centre{0, 0, 0};
    struct Case {
        Vec3 at;
        float mass;
    };
    const Case cases[] = {{{4, 0, 0}, 1.0f}, {{-4, 0, 0}, 50.0f}, {{0, 0, 4}, 0.2f}};
    for (const Case& c : cases) {
        Rigidbody* rb = floatingBall("Crate", c.at, c.mass);
        rb->addExplosionForce(blastForce * rb->mass, centre, radius, 3.0f, ForceMode::Impulse);
        Vec3 v = rb->velocity();
        // 4 m from the centre of a 10 m blast: 60 % strength.
        EXPECT_NEAR(glm::length(v), blastForce * 0.6f, 1e-3f) << c.mass;
        // Pushed away from a point 3 m below the centre, so also upwards.
        Vec3 expected = glm::normalize(c.at - (centre - Vec3(0, 3, 0))) * blastForce * 0.6f;
        EXPECT_TRUE(glm::all(glm::epsilonEqual(v, expected, 1e-3f))) << c.mass;
        world.destroy(&rb->gameObject());
        step();
    }
    Rigidbody* far = floatingBall("Far", {radius + 1, 0, 0}, 1.0f);
    far->addExplosionForce(blastForce, centre, radius, 3.0f, ForceMode::Impulse);
    EXPECT_EQ(far->velocity(), Vec3(0.0f)) << "outside the radius";
}

TEST_F(RigidbodyTest, LeavingKinematicStartsTheFallFromWhereItIs) {
    GameObject* bird = object("Bird", {0, 20, 0});
    bird->addComponent<SphereCollider>();
    Rigidbody* rb = body(*bird, true);
    step(30);
    EXPECT_EQ(bird->transform().position().y, 20.0f);
    rb->addForce({0, 0, 100}, ForceMode::Impulse);
    EXPECT_EQ(rb->velocity(), Vec3(0.0f)) << "a kinematic body ignores pushes";

    bird->transform().setPosition({5, 15, 0});  // carried by its path meanwhile
    rb->isKinematic = false;                    // as level code writes it
    step(25);
    EXPECT_NEAR(bird->transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(bird->transform().position().y, 15.0f - 0.5f * 9.81f * 0.25f, 0.1f);

    rb->setKinematic(true);
    Vec3 held = bird->transform().position();
    step(25);
    EXPECT_EQ(bird->transform().position(), held);
}

TEST_F(RigidbodyTest, AngularSpeedIsCapped) {
    Rigidbody* rb = floatingBall("Shell", {0, 0, 0}, 0.1f);
    rb->maxAngularVelocity = 10.0f;
    rb->setAngularVelocity({0, 50, 0});
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 10.0f, 1e-4f);
    rb->addForceAtPosition({0, 0, 100}, {1, 0, 0}, ForceMode::Impulse);
    step();
    EXPECT_LE(glm::length(rb->angularVelocity()), 10.0f + 1e-4f);
}

TEST_F(RigidbodyTest, FrozenRotationNeverTurns) {
    Rigidbody* rb = floatingBall("Rig", {0, 0, 0}, 1.0f);
    rb->freezeRotation = true;
    rb->addForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    step(10);
    EXPECT_EQ(rb->transform().rotation(), Quat(1, 0, 0, 0));
    EXPECT_GT(rb->transform().position().z, 0.1f);
}

TEST_F(RigidbodyTest, TeleportedBodyContinuesFromItsNewPlace) {
    Rigidbody* rb = floatingBall("Ball", {0, 0, 0}, 1.0f);
    rb->setVelocity({0, 0, 1});
    step(10);
    rb->transform().setPosition({100, 0, 0});
    auto hit = physics().raycast({100, 0, -10}, {0, 0, 1}, 100.0f, LayerMask::all());
    ASSERT_TRUE(hit) << "found at once where code put it";
    step(10);
    EXPECT_NEAR(rb->transform().position().x, 100.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, RemovedGroundWakesTheBodyResting) {
    BoxCollider* ground = box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* crate = object("Crate", {0, 0.5f, 0});
    crate->addComponent<BoxCollider>();
    Rigidbody* rb = body(*crate, false);
    step(250);
    ASSERT_TRUE(rb->isSleeping());
    ground->gameObject().setActive(false);
    step(25);
    EXPECT_LT(crate->transform().position().y, 0.0f);
}

// More bodies touch at once than the scene's contact pools are sized for: each still gets its contact.
TEST_F(RigidbodyTest, EveryBodyOfACrowdRestsOnTheGround) {
    box("Ground", {0, -0.5f, 0}, {100, 1, 100});
    std::vector<GameObject*> crates;
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            GameObject* crate = object("Crate", {x * 2.0f - 19, 0.5f, z * 2.0f - 19});
            crate->addComponent<BoxCollider>();
            body(*crate, false);
            crates.push_back(crate);
        }
    }
    step(60);
    for (GameObject* crate : crates) ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace physics_test
