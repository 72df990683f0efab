/*
 * Answers Bullet's pair question from the cheapest test to the dearest: bodies first, then
 * triggers and simulation, then the layers and ignored pairs of the single colliders.
 */
#include "engine/physics/PairFilter.h"

#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ColliderPairSet.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/ObjectView.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    ObjectView a(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    ObjectView b(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a.body() && !b.body()) return false;
    if (a.body() == b.body()) return false;
    if (!a.trigger() && !b.trigger() && !a.simulated() && !b.simulated()) return false;
    // One accepted pair is enough, since children of a compound may have different layers. With
    // layers 2 and 5 kept apart, a compound of layers 2 and 11 still meets a collider on layer 5
    // through its second child.
    for (const ColliderEntry* ca : a.colliders()) {
        for (const ColliderEntry* cb : b.colliders()) {
            if (accepts(*ca, *cb)) return true;
        }
    }
    return false;
}

bool PairFilter::accepts(const ColliderEntry& a, const ColliderEntry& b) const {
    return layers_.collides(a.layer, b.layer) && !ignored_.contains(a.collider, b.collider);
}

}  // namespace engine::detail
