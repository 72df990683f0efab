// The engine's shot ray (layer mask, trigger option, hit record, tag read) against a bare Bullet
// closest-hit rayTest through the same world of 1,000 static bodies.
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/SphereCollider.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using engine::Vec3;

constexpr int kBodies = 1000;
constexpr int kRays = 4096;
constexpr float kShotRange = 120.0f;
// Both benchmarks use this mask. Bodies are spread over layers i % 32, so the 31 bodies on layer
// 18 are invisible to the rays.
const engine::LayerMask kShotMask = engine::LayerMask::all().without(18);

struct Shot {
    Vec3 origin;
    Vec3 direction;  // not unit length, as the weapon code passes it
};

// 1,000 boxes and spheres scattered over 200 x 200 m on layers i % 32, every tenth a trigger.
struct Range {
    engine::World world;
    std::vector<Shot> shots;

    Range() {
        engine::installPhysics(world);
        // The fixed seed makes repeated runs of one build use the same bodies and rays. Every draw
        // advances the same generator, so adding or reordering draws changes everything placed
        // after them.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> spot(-100.0f, 100.0f);
        std::uniform_real_distribution<float> size(0.5f, 4.0f);
        for (int i = 0; i < kBodies; ++i) {
            engine::GameObject* go = world.createObject("Body" + std::to_string(i));
            go->setLayer(i % 32);
            go->setTag(i % 7 == 0 ? "Head" : "Untagged");
            go->transform().setPosition({spot(rng), size(rng), spot(rng)});
            engine::Collider* c = nullptr;
            // Even indices become boxes and odd ones spheres. Multiples of 10 are even, so all 100
            // triggers are boxes.
            if (i % 2 == 0) {
                auto* b = go->addComponent<engine::BoxCollider>();
                b->size = Vec3(size(rng), size(rng), size(rng));
                c = b;
            } else {
                auto* s = go->addComponent<engine::SphereCollider>();
                // Halving the drawn size gives radii from 0.25 to 2, so sphere diameters span the
                // same range as box edges.
                s->radius = size(rng) * 0.5f;
                c = s;
            }
            c->isTrigger = i % 10 == 0;
        }
        // Two seconds of steps: the colliders are synced and at rest, as in a level under way.
        for (int i = 0; i < 100; ++i) world.tick(engine::Clock::kFixedStep);
        for (int i = 0; i < kRays; ++i) {
            Vec3 from{spot(rng), 1.7f, spot(rng)};
            Vec3 to{spot(rng), size(rng), spot(rng)};
            // Scaling leaves the direction a twentieth of the distance between the points: 100 m
            // apart gives length 5. The reach is passed separately as kShotRange.
            shots.push_back({from, (to - from) * 0.05f});
        }
    }

    // Syncs the transforms before handing out the Bullet world, so that bare rays meet the bodies
    // where the engine has them.
    btDiscreteDynamicsWorld& bullet() {
        engine::PhysicsWorld& physics = *engine::PhysicsWorld::of(world);
        physics.syncTransforms();
        return physics.bulletWorld();
    }
};

// Built on first use and then shared, so both benchmarks cast the same rays through the same
// bodies. Each calls this before its timed loop, which keeps the construction out of the figures.
Range& range() {
    static Range r;
    return r;
}

void BM_EngineShotRay(benchmark::State& state) {
    Range& r = range();
    std::size_t i = 0;
    int heads = 0;
    for (auto _ : state) {
        // The remainder wraps around the list: iteration 4097 casts the first ray again.
        const Shot& s = r.shots[i++ % r.shots.size()];
        auto hit = engine::Physics::raycast(s.origin, s.direction, kShotRange, kShotMask);
        // The tag read is part of the cost being compared. Counting the matches and passing the
        // count to DoNotOptimize after the loop keeps the compiler from dropping it.
        if (hit && hit->object->compareTag("Head")) ++heads;
        benchmark::DoNotOptimize(hit);
    }
    benchmark::DoNotOptimize(heads);
}
BENCHMARK(BM_EngineShotRay)->Unit(benchmark::kNanosecond);

void BM_BareBulletRay(benchmark::State& state) {
    Range& r = range();
    btDiscreteDynamicsWorld& bullet = r.bullet();
    std::size_t i = 0;
    for (auto _ : state) {
        const Shot& s = r.shots[i++ % r.shots.size()];
        // Bullet takes two end points, not a direction and a length, so the direction is
        // normalised first. From z = 10 with direction (0, 0, 5), the ray ends at z = 130.
        Vec3 to = s.origin + glm::normalize(s.direction) * kShotRange;
        btVector3 from(s.origin.x, s.origin.y, s.origin.z);
        btVector3 end(to.x, to.y, to.z);
        // The callback remembers the closest hit so far, so each ray needs a new one.
        btCollisionWorld::ClosestRayResultCallback cb(from, end);
        cb.m_collisionFilterMask = static_cast<int>(kShotMask.bits);
        bullet.rayTest(from, end, cb);
        benchmark::DoNotOptimize(cb.m_collisionObject);
    }
}
BENCHMARK(BM_BareBulletRay)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::runAll(argc, argv);
    // A benchmark filter may leave out either side, and the ratio needs both and a divisor above
    // zero. For example, 600 ns against 400 ns gives 1.5.
    if (r.has("BM_EngineShotRay") && r.has("BM_BareBulletRay") && r.meanTime("BM_BareBulletRay") > 0) {
        bench::summary("shot_ray_vs_bare_bullet",
                       r.meanTime("BM_EngineShotRay") / r.meanTime("BM_BareBulletRay"), "x");
    }
    return 0;
}
