#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/ContactEvent.h"

#include <vector>

class btCollisionDispatcher;

namespace engine {
class Collider;
}

namespace engine::detail {

class PairFilter;

// Which collider pairs touch, from Bullet's contact manifolds after each step. A pair starts when a
// contact point reaches zero distance and ends when Bullet drops its last point, so a resting
// contact does not flicker in and out.
class ContactTracker {
public:
    std::vector<ContactEvent> update(btCollisionDispatcher& dispatcher, const PairFilter& filter);
    // The pair ends without an exit, as when a collider is disabled.
    void forget(const Collider& c);
    void forget(const Collider& a, const Collider& b);
    void clear() { active_.clear(); }

private:
    struct Pair {
        const Collider* a;
        const Collider* b;
        Ref<Collider> refA;
        Ref<Collider> refB;
        bool trigger;
    };
    std::vector<Pair> active_;
};

}  // namespace engine::detail
