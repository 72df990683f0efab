#pragma once

#include "engine/physics/HitList.h"
#include "engine/physics/QueryFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

// Sphere sweep results through the query filter.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const QueryFilter& filter, bool all);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    const HitList& hits() const { return hits_; }

private:
    const QueryFilter& filter_;
    bool all_;
    HitList hits_;
};

}  // namespace engine::detail
