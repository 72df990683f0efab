#pragma once

#include <initializer_list>  // engine/core/LayerMask.h uses it without including it

#include "engine/core/LayerMask.h"

class btCollisionObject;

namespace engine::detail {

class ColliderEntry;

// Which colliders a query may report: by the object's layer at the time of the query, and by the
// trigger flag.
class QueryFilter {
public:
    QueryFilter(LayerMask mask, bool triggers) : mask_(mask.bits), triggers_(triggers) {}

    bool accepts(const ColliderEntry& e) const;
    // For the broadphase: whether any collider behind the object may be reported.
    bool mayAccept(const btCollisionObject& object) const;
    // The accepted collider behind a hit, or null.
    ColliderEntry* resolve(const btCollisionObject& object, int childIndex) const;

private:
    unsigned mask_;
    bool triggers_;
};

}  // namespace engine::detail
