/*
 * Gives the physics tests a world of their own, short helpers to fill it, and a component that
 * writes contacts down as text. A test creates objects, adds a ContactLog where it wants to
 * listen, calls step() and compares the recorded strings in order.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physics_test {

// Records every contact callback it gets, as "<event> <other object>".
class ContactLog : public engine::Component {
public:
    std::vector<std::string> events;
    // Filled by collision entries only, so its indices match the "hit" entries of events and not
    // events as a whole.
    std::vector<engine::Collision> collisions;

    void onTriggerEnter(engine::Collider& other) override {
        events.push_back("enter " + other.gameObject().name());
    }
    void onTriggerExit(engine::Collider& other) override {
        events.push_back("exit " + other.gameObject().name());
    }
    void onCollisionEnter(const engine::Collision& c) override {
        events.push_back("hit " + c.gameObject->name());
        collisions.push_back(c);
    }
    // Matches the whole string, so "enter Wall" does not count "enter Wall2".
    int count(const std::string& event) const;
};

// A world with physics installed, stepped one fixed step at a time.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture();

    // Dereferences the lookup without a check, which relies on the constructor having installed
    // physics.
    engine::PhysicsWorld& physics() { return *engine::PhysicsWorld::of(world); }
    void step(int steps = 1);

    engine::GameObject* object(const std::string& name, const engine::Vec3& position, int layer = 0,
                               engine::Transform* parent = nullptr);
    engine::BoxCollider* box(const std::string& name, const engine::Vec3& position,
                             const engine::Vec3& size = engine::Vec3(1.0f), int layer = 0);
    engine::SphereCollider* sphere(const std::string& name, const engine::Vec3& position, float radius = 0.5f,
                                   int layer = 0);
    engine::Rigidbody* body(engine::GameObject& go, bool kinematic, float mass = 1.0f);

    // A member held by value: GoogleTest constructs a new fixture for each test, so no objects or
    // layer settings carry over.
    engine::World world;
};

}  // namespace physics_test
