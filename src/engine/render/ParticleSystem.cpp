/*
 * Simulates particles on the CPU in one vector. Each update ages and moves the live ones, removes
 * the expired, then turns the emission rate into a whole number of new ones. Positions and
 * velocities are stored in world or object space depending on worldSpace, and the world accessors
 * hide the difference from callers. Two flags hold the state: playing_ lasts until stop, while
 * emitting_ also ends when a non-looping system reaches its duration.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Seeds the generator on the first draw, so a seed set after that has no effect. With seed 0 each
// system takes the next counter value and gets a sequence unlike its neighbours'.
float ParticleSystem::random01() {
    if (!seeded_) {
        // Own generator: particles never move the game's random sequence.
        static std::uint32_t counter = 0;
        rng_.seed(seed != 0 ? static_cast<std::uint32_t>(seed) : 0x5eed0000u + ++counter);
        seeded_ = true;
    }
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

void ParticleSystem::emit(int n) {
    if (n <= 0) return;
    const Transform& t = transform();
    float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    const float density = RenderQuality::current().particleDensity;
    // Quality scales the limit but leaves at least one: 500 particles at density 0.5 allow 250.
    // Requests beyond the limit are dropped, not queued.
    const int cap = std::max(1, static_cast<int>(static_cast<float>(maxParticles) * density));
    for (int i = 0; i < n && particleCount() < cap; ++i) {
        // Uniform over the spherical cap around +Z.
        float z = 1.0f - random01() * (1.0f - cosMax);
        float phi = random01() * 2.0f * std::numbers::pi_v<float>;
        float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        Vec3 dir(s * std::cos(phi), s * std::sin(phi), z);
        // The square root spreads points evenly over the disc's area; without it they would crowd
        // the centre. A draw of 0.25 lands at half the radius.
        float rr = shapeRadius * std::sqrt(random01());
        float ra = random01() * 2.0f * std::numbers::pi_v<float>;
        Vec3 offset(rr * std::cos(ra), rr * std::sin(ra), 0);
        Particle p;
        p.lifetime = std::max(1e-3f, lifetime);
        if (worldSpace) {
            // Dividing by the scale cancels the one the transform applies, so shapeRadius stays in
            // world units. The lower bound avoids dividing by a zero scale.
            p.position = t.transformPoint(offset / glm::max(glm::abs(t.lossyScale()), Vec3(1e-6f)));
            p.velocity = t.rotation() * dir * startSpeed;
        } else {
            p.position = offset;
            p.velocity = dir * startSpeed;
        }
        particles_.push_back(p);
    }
}

// Restarts the clock after a stop or once a non-looping run has ended; particles still alive are
// kept.
void ParticleSystem::play() {
    if (playing_ && emitting_) return;  // playing on: no restart, no burst
    playing_ = true;
    emitting_ = true;
    playTime_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    emitting_ = false;
    emitDebt_ = 0;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
}

// A non-looping system counts as playing until its last particle dies, but after stop this is
// false at once, even with particles left.
bool ParticleSystem::isPlaying() const {
    return playing_ && (emitting_ || !particles_.empty());
}

Vec3 ParticleSystem::worldPosition(const Particle& p) const {
    return worldSpace ? p.position : transform().transformPoint(p.position);
}

// The ratio runs from 0 to just under 1: emit keeps lifetime above zero, and simulate removes
// particles that reach it.
float ParticleSystem::sizeAt(const Particle& p) const {
    return math::lerp(startSize, endSize, p.age / p.lifetime);
}

Vec3 ParticleSystem::worldVelocity(const Particle& p) const {
    return worldSpace ? p.velocity : transform().rotation() * p.velocity;
}

Color ParticleSystem::colorAt(const Particle& p) const {
    return Color::lerp(startColor, endColor, p.age / p.lifetime);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    // Gravity is a world vector, so for object-space particles it is turned into the object's
    // frame.
    Vec3 g = worldSpace ? gravity : glm::inverse(transform().rotation()) * gravity;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    // Runs before emission, so expired particles free their places under the limit for this step's
    // new ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    playTime_ += dt;
    // The step that reaches the duration emits nothing.
    if (!looping && playTime_ >= duration) {
        emitting_ = false;
        return;
    }
    // Carries the fraction between steps, or low rates would never emit. At 10 per second and
    // 0.016 s steps the debt grows by 0.16; the seventh step reaches 1.12, emits one and keeps
    // 0.12.
    emitDebt_ += emissionRate * RenderQuality::current().particleDensity * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    emit(n);
}

const std::shared_ptr<Material>& ParticleSystem::sharedMaterial() const {
    // One instance serves every system without a material, so changes belong in material(), which
    // works on this system's own copy.
    static const std::shared_ptr<Material> fallback = [] {
        auto m = std::make_shared<Material>();
        m->name = "DefaultParticle";
        m->shader = ShaderKind::Particle;
        m->blend = BlendMode::Alpha;
        return m;
    }();
    return material_.shared(fallback);
}

Material& ParticleSystem::material() {
    return material_.own(sharedMaterial());
}

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::update() {
    simulate(world().clock().deltaTime());
}

void ParticleSystem::onEnable() {
    enlist(this, world());
}
void ParticleSystem::onDisable() {
    delist(this, world());
}

void ParticleSystem::reflect(Reflection<ParticleSystem>& r) {
    r.field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("endSize", &ParticleSystem::endSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("gravity", &ParticleSystem::gravity)
        .field("coneAngle", &ParticleSystem::coneAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("worldSpace", &ParticleSystem::worldSpace)
        .field("velocityStretch", &ParticleSystem::velocityStretch)
        .field("seed", &ParticleSystem::seed)
        .field("material", &ParticleSystem::material_)
        .method("Play", &ParticleSystem::play)
        .method("Emit", &ParticleSystem::emit)
        .method("Clear", &ParticleSystem::clear);
}

}  // namespace engine
