#pragma once

#include "engine/physics/QueryFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

namespace engine::detail {

// Colliders in contact with a probe object, each once, in the order Bullet finds them.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;

    const std::vector<ColliderEntry*>& found() const { return found_; }

private:
    const QueryFilter& filter_;
    const btCollisionObject& probe_;
    std::vector<ColliderEntry*> found_;
};

}  // namespace engine::detail
