#include "kit/PatrolRoute.h"

#include "engine/core/Transform.h"

namespace kit {

void PatrolRoute::awake() {
    if (!wayPoints.empty()) return;
    for (engine::Transform* child : transform().children()) wayPoints.emplace_back(child);
}

void PatrolRoute::reflect(engine::Reflection<PatrolRoute>& r) {
    r.field("wayPoints", &PatrolRoute::wayPoints);
}

RIDGELINE_COMPONENT(PatrolRoute, "PatrolRoute");

}  // namespace kit
