#pragma once

#include "engine/core/Math.h"

#include <initializer_list>
#include <span>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Where the bullet's camera may stand: the spot itself and the first stretch of its view towards what
// it watches are free of anything solid, and nothing stands between it and what it watches. A camera
// that starts inside a ledge or a slope shows one flat wall for the best second of the shot.
class FlightView {
public:
    // Room kept around the camera and the part of its view that must be open.
    static constexpr float kRoom = 0.2f;
    static constexpr float kNearView = 2.0f;

    // What is shown on purpose does not block: the colliders of `shown` (the bullet, its target) and
    // below them; nor does the player's body, which is never drawn.
    using Shown = std::initializer_list<const engine::GameObject*>;

    // How far the view from `eye` towards `watched` is open, up to kNearView; 0 when the spot itself is
    // taken.
    static float openness(engine::Vec3 eye, engine::Vec3 watched, Shown shown);
    static bool clear(engine::Vec3 eye, engine::Vec3 watched, Shown shown);

    // The first of `spots` from which `watched` is seen clear; when none is, the one most open (a steep
    // shot's last metres skim the ground whatever the camera does).
    static engine::Vec3 mostOpen(std::span<const engine::Vec3> spots, engine::Vec3 watched, Shown shown);
};

}  // namespace game
