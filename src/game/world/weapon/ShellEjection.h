#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class World;
}  // namespace engine

namespace game {

// The spent cases a gun throws out: copies of the gun's inactive shell template, reused oldest first
// once `capacity` are out, each pushed out by an impulse and put away after its lifetime.
class ShellEjection {
public:
    explicit ShellEjection(std::size_t capacity = 8) : capacity_(capacity) {}

    // Throws one case from `position` along `impulse` (world), scaled by `scale`; the player's own
    // capsule never stops it. Null when the gun has no template.
    engine::GameObject* eject(engine::World& world, engine::GameObject* shellTemplate, engine::Vec3 position,
                              engine::Quat rotation, engine::Vec3 scale, engine::Vec3 impulse,
                              engine::Collider* playerCapsule, double now);
    // Puts away the cases older than `lifetime`.
    void expire(double now, float lifetime);

    std::size_t ejected() const { return ejected_; }
    std::size_t live() const;

private:
    struct Shell {
        engine::Ref<engine::GameObject> object;
        double bornAt = 0.0;
    };
    engine::GameObject* take(engine::World& world, engine::GameObject& shellTemplate);

    std::size_t capacity_;
    std::vector<Shell> shells_;
    std::size_t next_ = 0;
    std::size_t ejected_ = 0;
};

}  // namespace game
