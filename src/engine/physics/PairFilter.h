#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {
class LayerCollisionMatrix;
}

namespace engine::detail {

class ColliderEntry;
class ColliderPairSet;

// Decides which Bullet object pairs Bullet may consider at all, so nothing is computed for pairs
// that can never report: two colliders without a body, two colliders of one body, two solid
// colliders neither of which is simulated, layers that do not collide, and ignored pairs.
class PairFilter : public btOverlapFilterCallback {
public:
    PairFilter(const LayerCollisionMatrix& layers, const ColliderPairSet& ignored)
        : layers_(layers), ignored_(ignored) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    // Whether a contact between these two colliders counts.
    bool accepts(const ColliderEntry& a, const ColliderEntry& b) const;

private:
    const LayerCollisionMatrix& layers_;
    const ColliderPairSet& ignored_;
};

}  // namespace engine::detail
