#include "app/AutoplayRide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/gameplay/LevelScript.h"

namespace app {

void AutoplayRide::follow(const game::LevelScript& level) {
    const engine::GameObject* vehicle = level.isMovingVehicle ? level.Vehicle.get() : nullptr;
    // The look keeps its heading in the world while the ride turns, so only the ride's travel is taken out.
    origin_ = vehicle ? vehicle->transform().position() : engine::Vec3{0.0f};
}

engine::Vec3 AutoplayRide::point(engine::Vec3 world) const {
    return world - origin_;
}

engine::Vec3 AutoplayRide::world(engine::Vec3 ride) const {
    return ride + origin_;
}

AutoplaySight AutoplayRide::sight(const AutoplaySight& world) const {
    return {point(world.eye), world.forward};
}

}  // namespace app
