#include "game/bullettime/FlightView.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace game {
namespace {

constexpr int kPlayerLayer = 11;
// The picture around the watched point must open too, not only the line to it: a camera skimming the
// ground with the impact in the middle of its view still shows mostly ground.
constexpr float kFanDegrees = 12.0f;

bool blocks(const engine::Collider* collider, FlightView::Shown shown) {
    if (!collider) return false;
    for (const engine::GameObject* object : shown) {
        if (object && collider->gameObject().transform().isChildOf(&object->transform())) return false;
    }
    return true;
}

engine::LayerMask solidLayers() {
    return engine::LayerMask::all().without(kPlayerLayer);
}

bool rayOpen(engine::Vec3 from, engine::Vec3 direction, float length, FlightView::Shown shown) {
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(from, direction, length, solidLayers(), engine::QueryTriggers::Ignore)) {
        if (blocks(hit.collider.get(), shown)) return false;
    }
    return true;
}

bool fanOpen(engine::Vec3 eye, engine::Vec3 direction, FlightView::Shown shown) {
    const engine::Vec3 side =
        glm::normalize(glm::abs(direction.y) > 0.99f ? glm::cross(direction, engine::Vec3(1, 0, 0))
                                                     : glm::cross(direction, engine::Vec3(0, 1, 0)));
    const engine::Vec3 up = glm::cross(side, direction);
    const float spread = std::tan(glm::radians(kFanDegrees));
    for (const engine::Vec3& edge : {up, -up, side, -side}) {
        if (!rayOpen(eye, glm::normalize(direction + edge * spread), 0.5f * FlightView::kNearView, shown))
            return false;
    }
    return true;
}

}  // namespace

bool FlightView::clear(engine::Vec3 eye, engine::Vec3 watched, Shown shown) {
    using engine::Physics;
    using engine::QueryTriggers;
    for (engine::Collider* c : Physics::overlapSphere(eye, kRoom, solidLayers(), QueryTriggers::Ignore)) {
        if (blocks(c, shown)) return false;
    }
    const engine::Vec3 toWatched = watched - eye;
    const float distance = glm::length(toWatched);
    if (distance <= kRoom) return true;
    const engine::Vec3 direction = toWatched / distance;
    if (!fanOpen(eye, direction, shown)) return false;
    for (const engine::RaycastHit& hit : Physics::sphereCastAll(
             eye, 0.5f * kRoom, direction, distance - kRoom, solidLayers(), QueryTriggers::Ignore)) {
        if (blocks(hit.collider.get(), shown)) return false;
    }
    // Past what it watches the view must still open: a target against a slope behind it is fine, a
    // camera whose whole picture is that slope is not.
    return distance >= kNearView || rayOpen(watched, direction, kNearView - distance, shown);
}

engine::Vec3 FlightView::firstClear(std::span<const engine::Vec3> spots, engine::Vec3 watched, Shown shown) {
    for (const engine::Vec3& spot : spots) {
        if (clear(spot, watched, shown)) return spot;
    }
    return spots.empty() ? watched : spots.front();
}

}  // namespace game
