#pragma once

#include "engine/physics/HitList.h"
#include "engine/physics/QueryFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

// Ray test results through the query filter. Triangle meshes and height fields are hit from their
// front side only, as convex shapes are from outside only.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const QueryFilter& filter, bool all);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    const HitList& hits() const { return hits_; }

private:
    const QueryFilter& filter_;
    bool all_;
    HitList hits_;
};

}  // namespace engine::detail
