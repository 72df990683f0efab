#include "engine/physics/SweepCollector.h"

#include "engine/physics/BulletMath.h"

namespace engine::detail {

SweepCollector::SweepCollector(const QueryFilter& filter, bool all)
    : filter_(filter), all_(all), hits_(all) {}

bool SweepCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.mayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = filter_.resolve(*r.m_hitCollisionObject, child);
    if (!e) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Bullet names it local, but a sweep reports the hit point in world space.
    hits_.offer({e, r.m_hitFraction, toVec3(r.m_hitPointLocal), toVec3(n.safeNormalize())});
    if (!all_) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
}

}  // namespace engine::detail
