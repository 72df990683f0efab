#pragma once

#include "engine/physics/BulletMath.h"
#include "engine/physics/HitList.h"
#include "engine/physics/QueryFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

// What ray and sweep results share: the query filter decides, the hit list keeps what it passes, and a
// nearest-only query narrows Bullet's search to the best hit so far.
template <typename Callback>
class FilteredCollector : public Callback {
public:
    FilteredCollector(const QueryFilter& filter, bool all) : filter_(filter), all_(all), hits_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.mayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    const HitList& hits() const { return hits_; }

protected:
    // False when the filter turns the hit down.
    bool record(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* shape,
                btScalar fraction, const Vec3& point, const btVector3& normal, bool normalInWorldSpace) {
        ColliderEntry* e = filter_.resolve(object, shape ? shape->m_triangleIndex : -1);
        if (!e) return false;
        btVector3 n = normalInWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
        hits_.offer({e, fraction, point, toVec3(n.safeNormalize())});
        if (!all_) this->m_closestHitFraction = fraction;
        return true;
    }

private:
    const QueryFilter& filter_;
    bool all_;
    HitList hits_;
};

}  // namespace engine::detail
