#pragma once

#include "engine/physics/FilteredCollector.h"

namespace engine::detail {

// Ray test results through the query filter. Triangle meshes and height fields are hit from their
// front side only, as convex shapes are from outside only.
class RayCollector : public FilteredCollector<btCollisionWorld::RayResultCallback> {
public:
    RayCollector(const QueryFilter& filter, bool all);

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;
};

}  // namespace engine::detail
