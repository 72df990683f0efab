/*
 * Creates the objects of a test world and advances it by whole fixed steps. Physics is installed
 * in the constructor, before a test body can add anything, and the shape helpers go through
 * object(), so layer and position are already set when the collider is added.
 */
#include "engine/physics/PhysicsFixture.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace physics_test {

using namespace engine;

int ContactLog::count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

PhysicsFixture::PhysicsFixture() {
    installPhysics(world);
}

void PhysicsFixture::step(int steps) {
    for (int i = 0; i < steps; ++i) world.tick(Clock::kFixedStep);
}

GameObject* PhysicsFixture::object(const std::string& name, const Vec3& position, int layer,
                                   Transform* parent) {
    GameObject* go = world.createObject(name, parent);
    go->setLayer(layer);
    // The position is in world space even under a parent: a child placed at (0, -1, 5) below a
    // root at (0, 0, 5) gets the local position (0, -1, 0).
    go->transform().setPosition(position);
    return go;
}

BoxCollider* PhysicsFixture::box(const std::string& name, const Vec3& position, const Vec3& size, int layer) {
    auto* c = object(name, position, layer)->addComponent<BoxCollider>();
    c->size = size;
    return c;
}

SphereCollider* PhysicsFixture::sphere(const std::string& name, const Vec3& position, float radius,
                                       int layer) {
    auto* c = object(name, position, layer)->addComponent<SphereCollider>();
    c->radius = radius;
    return c;
}

Rigidbody* PhysicsFixture::body(GameObject& go, bool kinematic, float mass) {
    auto* rb = go.addComponent<Rigidbody>();
    rb->isKinematic = kinematic;
    rb->mass = mass;
    return rb;
}

}  // namespace physics_test
