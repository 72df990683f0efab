#include "engine/physics/RayCollector.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine::detail {

RayCollector::RayCollector(const QueryFilter& filter, bool all) : filter_(filter), all_(all), hits_(all) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.mayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = filter_.resolve(*r.m_collisionObject, child);
    if (!e) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits_.offer({e, r.m_hitFraction, Vec3(0.0f), toVec3(n.safeNormalize())});
    m_collisionObject = r.m_collisionObject;
    if (!all_) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
}

}  // namespace engine::detail
