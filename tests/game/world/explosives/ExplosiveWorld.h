#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>

namespace kit {
class HitEffects;
class ObjectPool;
}  // namespace kit

namespace game {
class ExplosiveObject;
}

namespace explosives_test {

// A headless world with physics, motion, rendering and null audio, an effects object and an object
// pool; explosives and the bodies around them are built in code. Counts the two vehicle events.
class ExplosiveWorld : public ::testing::Test {
protected:
    ExplosiveWorld();
    ~ExplosiveWorld() override;

    void frame(int n = 1);
    void seconds(float s);

    // A barrel as the prefab has it: mesh, box collider, a blast sound on an audio source.
    game::ExplosiveObject* explosive(const std::string& name, const engine::Vec3& position, float hitPoints,
                                     engine::LayerMask blastMask, int layer = 0);
    // An instance of a shipped prefab, e.g. "prefabs/explosives/FuelBarrel".
    engine::GameObject* prefab(const std::string& name);
    // A static box, optionally with a rigid body of `mass` (no gravity, so pushes read cleanly).
    engine::GameObject* box(const std::string& name, const engine::Vec3& position, const engine::Vec3& size,
                            int layer, float mass = 0.0f);

    void vehicleDestroyed() { ++vehicles; }
    void droneDestroyed() { ++drones; }

    engine::World world;
    kit::HitEffects* effects = nullptr;
    kit::ObjectPool* pool = nullptr;
    int vehicles = 0;
    int drones = 0;
};

}  // namespace explosives_test
