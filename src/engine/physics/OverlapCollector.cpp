/*
 * Gathers the colliders that touch a probe during a Bullet contact test: needsCollision drops
 * whole objects early, then addSingleResult resolves each contact to one collider.
 */
#include "engine/physics/OverlapCollector.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>

namespace engine::detail {

OverlapCollector::OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe)
    : filter_(filter), probe_(probe) {}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.mayAccept(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int,
                                           int indexA, const btCollisionObjectWrapper* b, int, int indexB) {
    // Bullet may pass the probe as either side, and the child index must come from the other one.
    bool probeIsA = a->getCollisionObject() == &probe_;
    const btCollisionObject& other = *(probeIsA ? b : a)->getCollisionObject();
    ColliderEntry* e = filter_.resolve(other, probeIsA ? indexB : indexA);
    // A collider touching at several points arrives once per point.
    if (e && std::find(found_.begin(), found_.end(), e) == found_.end()) found_.push_back(e);
    return 0;
}

}  // namespace engine::detail
