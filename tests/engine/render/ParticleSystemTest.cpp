/*
 * Checks how a particle system emits, ages, stops and places its particles, without drawing a
 * frame. Most tests set the fields, start the system or emit by hand, and let run() tick the
 * world; the motion test calls simulate() itself for one exact step. Expected counts follow from
 * rate times time, with a margin of one for where the ticks fall.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class Particles : public ::testing::Test {
protected:
    void SetUp() override { installRender(world); }

    // The component is added before its fields are set, so the batch has to hold back its waking
    // until playOnAwake has its value. The fixed seed makes runs repeatable.
    ParticleSystem* system(bool playOnAwake) {
        world.beginBatch();
        auto* ps = world.createObject("Smoke")->addComponent<ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        ps->seed = 9;
        world.endBatch();
        return ps;
    }
    // The small slack stops rounding in the summed float from adding a tick: 0.3 s at 0.02 gives
    // 15.
    void run(float seconds, float dt = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) world.tick(dt);
    }

    World world;
};

TEST_F(Particles, EmitAddsParticlesNowUpToTheLimit) {
    ParticleSystem* ps = system(false);
    EXPECT_FALSE(ps->isPlaying());
    ps->emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->maxParticles = 8;
    ps->emit(10);
    // Five alive plus ten asked for would be 15; the limit cuts that to 8. A negative count
    // changes nothing.
    EXPECT_EQ(ps->particleCount(), 8);
    ps->emit(-3);
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(Particles, PlayingEmitsAtTheRateAndParticlesDieOfAge) {
    ParticleSystem* ps = system(false);
    ps->emissionRate = 20;
    ps->lifetime = 0.5f;
    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    run(0.3f);
    // 20 a second for 0.3 s gives 6, all younger than the 0.5 s lifetime.
    EXPECT_NEAR(ps->particleCount(), 6, 1);
    run(1.0f);
    // In the steady state rate x lifetime are alive.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);  // the live ones finish their lives
    run(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
}

// Emission ends at 0.5 s, but the system counts as playing while particles live.
TEST_F(Particles, ANonLoopingSystemEndsAfterItsDuration) {
    ParticleSystem* ps = system(false);
    ps->looping = false;
    ps->duration = 0.5f;
    ps->emissionRate = 10;
    ps->lifetime = 1;
    ps->play();
    run(0.7f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // until the last particle is gone
    int count = ps->particleCount();
    // 10 a second for 0.5 s gives 5, and none has reached its lifetime of 1 yet.
    EXPECT_NEAR(count, 5, 1);
    run(1.0f);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, PlayOnAwakeAndPlayingAgainDoNotRestart) {
    ParticleSystem* ps = system(true);
    EXPECT_TRUE(ps->isPlaying());
    ps->emissionRate = 10;
    run(0.5f);
    int n = ps->particleCount();
    ps->play();  // already playing: no burst, no reset
    EXPECT_EQ(ps->particleCount(), n);
    // Passing true also removes the live particles, unlike the plain stop() used above.
    ps->stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, MoveSizeAndColourOverLife) {
    ParticleSystem* ps = system(false);
    ps->transform().setPosition({1, 2, 3});
    ps->transform().setEulerAngles({-90, 0, 0});  // +Z turned to point up
    ps->coneAngle = 0;
    ps->startSpeed = 2;
    ps->lifetime = 1;
    ps->startSize = 1;
    ps->endSize = 3;
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = {0, 0, 1, 0};
    ps->emit(1);
    // Half of the one-second life: 2 units a second moves it 1 up, from y 2 to 3, while size and
    // colour reach the midpoint of their start and end values.
    ps->simulate(0.5f);
    const Particle& p = ps->particles().front();
    Vec3 at = ps->worldPosition(p);
    EXPECT_NEAR(at.x, 1, 1e-4f);
    EXPECT_NEAR(at.y, 3, 1e-4f);
    EXPECT_NEAR(at.z, 3, 1e-4f);
    EXPECT_FLOAT_EQ(ps->sizeAt(p), 2);
    EXPECT_EQ(ps->colorAt(p), (Color{0.5f, 0, 0.5f, 0.5f}));
}

TEST_F(Particles, LocalSpaceParticlesFollowTheEmitterWorldSpaceOnesStay) {
    for (bool worldSpace : {true, false}) {
        SCOPED_TRACE(worldSpace ? "world" : "local");
        ParticleSystem* ps = system(false);
        ps->worldSpace = worldSpace;
        ps->startSpeed = 0;
        ps->emit(1);
        // The emitter moves after the particle is born, which is what tells the two spaces apart.
        ps->transform().setPosition({10, 0, 0});
        Vec3 at = ps->worldPosition(ps->particles().front());
        EXPECT_NEAR(at.x, worldSpace ? 0.0f : 10.0f, 1e-5f);
    }
}

// Reads the first value after seeding, seeds again, emits, and expects that same value. A single
// draw from the shared generator during emission would shift it.
TEST_F(Particles, EmittingLeavesTheGameRandomSequenceAlone) {
    Random::seed(42);
    float expected = Random::value();
    Random::seed(42);
    ParticleSystem* ps = system(false);
    ps->coneAngle = 40;
    ps->emit(50);
    EXPECT_EQ(Random::value(), expected);
}

}  // namespace
