// One physics step with 200 kinematic movers (moved by code every step, as paths and tweens do)
// and 20 dynamic bodies on the ground.
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vec3;

constexpr int kMovers = 200;
constexpr int kDynamic = 20;

void BM_PhysicsStep200Movers(benchmark::State& state) {
    engine::World world;
    engine::installPhysics(world);
    // The pointer is dereferenced at once, so physics has to be installed in this world first.
    engine::PhysicsWorld& physics = *engine::PhysicsWorld::of(world);

    engine::GameObject* ground = world.createObject("Ground");
    // Half the box's thickness of 1 below zero puts the top of the ground at y = 0.
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<engine::BoxCollider>()->size = {200, 1, 200};

    std::vector<engine::Transform*> movers;
    for (int i = 0; i < kMovers; ++i) {
        engine::GameObject* go = world.createObject("Mover" + std::to_string(i));
        go->setLayer(15);
        // Lays the movers out in 10 rows of 20, 8 m apart; the integer division picks the row.
        // Mover 0 stands at x = -80, z = -40 and mover 199 at x = 72, z = 32.
        go->transform().setPosition(
            {static_cast<float>(i % 20) * 8.0f - 80.0f, 1.0f, static_cast<float>(i / 20) * 8.0f - 40.0f});
        // Kinematic bodies take their position from code and are not pushed by the solver, so the
        // setPosition calls below decide where they go.
        go->addComponent<engine::Rigidbody>()->isKinematic = true;
        // A body with a trigger on a child, as animals and projectiles carry them.
        go->addComponent<engine::BoxCollider>();
        // As a child, the head follows its parent: one setPosition on the mover shifts two
        // colliders.
        engine::GameObject* head = world.createObject("Head", &go->transform());
        head->transform().setLocalPosition({0, 1, 0.5f});
        auto* h = head->addComponent<engine::SphereCollider>();
        h->radius = 0.3f;
        h->isTrigger = true;
        movers.push_back(&go->transform());
    }
    for (int i = 0; i < kDynamic; ++i) {
        engine::GameObject* go = world.createObject("Crate" + std::to_string(i));
        // The crates stand in a line at z = 60, beyond the last row of movers. They start 2 to 4 m
        // up, so the first timed steps include their fall and landing.
        go->transform().setPosition(
            {static_cast<float>(i) * 3.0f - 30.0f, 2.0f + static_cast<float>(i % 3), 60.0f});
        go->addComponent<engine::BoxCollider>();
        go->addComponent<engine::Rigidbody>()->mass = 5.0f;
    }

    float t = 0.0f;
    const float dt = engine::Clock::kFixedStep;
    for (auto _ : state) {
        t += dt;
        // Sine on x and cosine on z make every move 0.05 m long while its direction slowly turns.
        // Adding the index gives the movers different headings. This loop is timed together with
        // the step.
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Vec3 p = movers[i]->position();
            p.x += std::sin(t + static_cast<float>(i)) * 0.05f;
            p.z += std::cos(t + static_cast<float>(i)) * 0.05f;
            movers[i]->setPosition(p);
        }
        // Calling the physics step directly, not through world.tick, leaves the rest of a frame
        // out of the figure.
        physics.physicsStep(world, dt);
    }
    state.SetLabel("200 kinematic movers with child triggers, 20 dynamic bodies");
}
BENCHMARK(BM_PhysicsStep200Movers)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::runAll(argc, argv);
    // With the benchmark filtered out there is no mean to read, so no summary is printed.
    if (r.has("BM_PhysicsStep200Movers")) {
        bench::summary("physics_step_200_movers", r.meanTime("BM_PhysicsStep200Movers"), "us");
    }
    return 0;
}
