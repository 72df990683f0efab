/*
 * Feeds Bullet's ray hits to the shared record step, which can turn a hit down.
 */
#include "engine/physics/RayCollector.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine::detail {

RayCollector::RayCollector(const QueryFilter& filter, bool all) : FilteredCollector(filter, all) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    // A ray result carries a fraction but no hit point, so a zero vector fills that argument.
    if (record(*r.m_collisionObject, r.m_localShapeInfo, r.m_hitFraction, Vec3(0.0f), r.m_hitNormalLocal,
               normalInWorldSpace)) {
        // Bullet's hasHit() tests this pointer, so it is set only for recorded hits.
        m_collisionObject = r.m_collisionObject;
    }
    return m_closestHitFraction;
}

}  // namespace engine::detail
