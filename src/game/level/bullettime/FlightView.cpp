#include "game/level/bullettime/FlightView.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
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

// How far a ray runs before something solid stops it, up to `length`.
float openLength(engine::Vec3 from, engine::Vec3 direction, float length, FlightView::Shown shown) {
    float open = length;
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(from, direction, length, solidLayers(), engine::QueryTriggers::Ignore)) {
        if (blocks(hit.collider.get(), shown)) open = std::min(open, hit.distance);
    }
    return open;
}

// The fan's rays run half as far as the view must be open; they count double.
float fanOpenness(engine::Vec3 eye, engine::Vec3 direction, FlightView::Shown shown) {
    const engine::Vec3 side =
        glm::normalize(glm::abs(direction.y) > 0.99f ? glm::cross(direction, engine::Vec3(1, 0, 0))
                                                     : glm::cross(direction, engine::Vec3(0, 1, 0)));
    const engine::Vec3 up = glm::cross(side, direction);
    const float spread = std::tan(glm::radians(kFanDegrees));
    float open = FlightView::kNearView;
    for (const engine::Vec3& edge : {up, -up, side, -side}) {
        const engine::Vec3 ray = glm::normalize(direction + edge * spread);
        open = std::min(open, 2.0f * openLength(eye, ray, 0.5f * FlightView::kNearView, shown));
    }
    return open;
}

}  // namespace

float FlightView::openness(engine::Vec3 eye, engine::Vec3 watched, Shown shown) {
    using engine::Physics;
    using engine::QueryTriggers;
    for (engine::Collider* c : Physics::overlapSphere(eye, kRoom, solidLayers(), QueryTriggers::Ignore)) {
        if (blocks(c, shown)) return 0.0f;
    }
    const engine::Vec3 toWatched = watched - eye;
    const float distance = glm::length(toWatched);
    if (distance <= kRoom) return kNearView;
    const engine::Vec3 direction = toWatched / distance;
    float open = fanOpenness(eye, direction, shown);
    for (const engine::RaycastHit& hit : Physics::sphereCastAll(
             eye, 0.5f * kRoom, direction, distance - kRoom, solidLayers(), QueryTriggers::Ignore)) {
        if (blocks(hit.collider.get(), shown)) open = std::min(open, hit.distance);
    }
    // Past what it watches the view must still open: a target against a slope behind it is fine, a
    // camera whose whole picture is that slope is not.
    if (distance < kNearView)
        open = std::min(open, distance + openLength(watched, direction, kNearView - distance, shown));
    return open;
}

bool FlightView::clear(engine::Vec3 eye, engine::Vec3 watched, Shown shown) {
    return openness(eye, watched, shown) >= kNearView;
}

engine::Vec3 FlightView::mostOpen(std::span<const engine::Vec3> spots, engine::Vec3 watched, Shown shown) {
    if (spots.empty()) return watched;
    engine::Vec3 best = spots.front();
    float bestOpen = -1.0f;
    for (const engine::Vec3& spot : spots) {
        const float open = openness(spot, watched, shown);
        if (open >= kNearView) return spot;
        if (open > bestOpen) {
            best = spot;
            bestOpen = open;
        }
    }
    return best;
}

}  // namespace game
