#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialSlot.h"

#include <memory>
#include <random>
#include <vector>

namespace engine {

template <typename T>
class Reflection;

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
};

// Simple billboard particles: emitted in a cone around the object's +Z, moved by their speed and
// gravity, sized and coloured over their life. Simulation runs on game time with or without a renderer.
class ParticleSystem : public Component {
public:
    float duration = 5;  // a non-looping system emits this long after play
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10;  // per second while playing
    float lifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    Vec3 gravity{0};        // world acceleration, m/s^2
    float coneAngle = 20;   // half angle about +Z, degrees
    float shapeRadius = 0;  // emitted from a disc this wide
    int maxParticles = 500;
    bool worldSpace = true;  // false: particles follow the object as it moves
    int seed = 0;            // 0: a seed of its own
    // Above 0 each particle draws as a streak along its motion, as long as its size plus the distance
    // it covers in this many seconds (rain); 0 draws camera-facing squares.
    float velocityStretch = 0;

    // Emits n particles now, playing or not.
    void emit(int n);
    void play();
    // Stops emitting; live particles finish their lives unless clear is asked for.
    void stop(bool clearParticles = false);
    void clear();
    bool isPlaying() const;
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Positions in world space, whichever space the system simulates in.
    Vec3 worldPosition(const Particle& p) const;
    Vec3 worldVelocity(const Particle& p) const;
    float sizeAt(const Particle& p) const;
    Color colorAt(const Particle& p) const;

    // Advances by dt seconds; update calls it with the frame's game time.
    void simulate(float dt);
    // The material it draws with (shared; a default one when none is set), and its own copy for
    // changes such as a "_TintColor" fade.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m) { material_.setShared(std::move(m)); }
    Material& material();

    void awake() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflection<ParticleSystem>& r);

private:
    MaterialSlot material_;
    float random01();

    std::vector<Particle> particles_;
    std::mt19937 rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    float playTime_ = 0;
    float emitDebt_ = 0;
};

}  // namespace engine
