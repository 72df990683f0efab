#pragma once

#include "engine/physics/FilteredCollector.h"

namespace engine::detail {

// Sphere sweep results through the query filter.
class SweepCollector : public FilteredCollector<btCollisionWorld::ConvexResultCallback> {
public:
    using FilteredCollector::FilteredCollector;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
};

}  // namespace engine::detail
