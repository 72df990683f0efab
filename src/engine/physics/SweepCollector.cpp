#include "engine/physics/SweepCollector.h"

namespace engine::detail {

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    // Bullet names it local, but a sweep reports the hit point in world space.
    record(*r.m_hitCollisionObject, r.m_localShapeInfo, r.m_hitFraction, toVec3(r.m_hitPointLocal),
           r.m_hitNormalLocal, normalInWorldSpace);
    return m_closestHitFraction;
}

}  // namespace engine::detail
