#pragma once

#include "app/AutoplayAim.h"
#include "engine/core/Math.h"

namespace game {
class LevelScript;
}  // namespace game

namespace app {

// The frame that travels with the vehicle the player rides, when there is one. Aiming is judged in it,
// so that the ride's travel shows as the target moving, which the shot then leads.
class AutoplayRide {
public:
    // Once a frame, before anything is measured.
    void follow(const game::LevelScript& level);

    engine::Vec3 point(engine::Vec3 world) const;
    engine::Vec3 world(engine::Vec3 ride) const;
    AutoplaySight sight(const AutoplaySight& world) const;

private:
    engine::Vec3 origin_{0.0f};
};

}  // namespace app
