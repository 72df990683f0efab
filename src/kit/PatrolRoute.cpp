/*
 * Supplies patrol waypoints, filling an empty list from the transform's children in their order
 * and leaving a list from the data alone.
 */
#include "kit/PatrolRoute.h"

#include "engine/core/Transform.h"

namespace kit {

void PatrolRoute::awake() {
    points();
}

const std::vector<engine::Ref<engine::Transform>>& PatrolRoute::points() {
    // With no children the list stays empty, and the next call looks again.
    if (wayPoints.empty()) {
        for (engine::Transform* child : transform().children()) wayPoints.emplace_back(child);
    }
    return wayPoints;
}

void PatrolRoute::reflect(engine::Reflection<PatrolRoute>& r) {
    r.field("wayPoints", &PatrolRoute::wayPoints);
}

RIDGELINE_COMPONENT(PatrolRoute, "PatrolRoute");

}  // namespace kit
