/*
 * Decides which colliders a query may report, using a layer mask and a trigger flag. mayAccept
 * screens a whole Bullet object, and resolve then picks the collider behind one particular hit.
 */
#include "engine/physics/QueryFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ObjectView.h"

namespace engine::detail {

bool QueryFilter::accepts(const ColliderEntry& e) const {
    const Collider& c = e.collider;
    return (mask_ & math::layerBit(c.gameObject().layer())) != 0 && (triggers_ || !c.isTrigger);
}

bool QueryFilter::mayAccept(const btCollisionObject& object) const {
    ObjectView view(object);
    // One object can stand for several colliders, so a single acceptable one keeps it in.
    for (const ColliderEntry* e : view.colliders()) {
        if (accepts(*e)) return true;
    }
    return false;
}

ColliderEntry* QueryFilter::resolve(const btCollisionObject& object, int childIndex) const {
    ColliderEntry* e = ObjectView(object).collider(childIndex);
    return e && accepts(*e) ? e : nullptr;
}

}  // namespace engine::detail
