/*
 * Pulls the whole world back around the player during the late update once he has strayed too far,
 * then stamps the time of the shift.
 */
#include "kit/WorldRecenter.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <glm/geometric.hpp>

#include <vector>

namespace kit {

void WorldRecenter::lateUpdate() {
    const engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 at = p->transform().position();
    // Height counts neither in the distance nor in the shift: with the default limit, a player at
    // (900, 50, 600) is about 1082 away and lands at (0, 50, 0).
    const engine::Vec3 shift{at.x, 0.0f, at.z};
    if (glm::length(shift) <= recenterDistance) return;
    // A copy: nothing here adds roots, but a moved object's callbacks might.
    const std::vector<engine::GameObject*> roots = world().roots();
    for (engine::GameObject* root : roots)
        root->transform().setPosition(root->transform().position() - shift);
    worldRecenterTime = static_cast<float>(world().clock().time());
}

void WorldRecenter::reflect(engine::Reflection<WorldRecenter>& r) {
    r.field("player", &WorldRecenter::player)
        .field("recenterDistance", &WorldRecenter::recenterDistance)
        .field("worldRecenterTime", &WorldRecenter::worldRecenterTime);
}

RIDGELINE_COMPONENT(WorldRecenter, "WorldRecenter");

}  // namespace kit
