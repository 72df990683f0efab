/*
 * Stores collider pairs under an ordered address key, with handles beside it that show whether
 * both colliders still live.
 */
#include "engine/physics/ColliderPairSet.h"

#include "engine/physics/Collider.h"

namespace engine::detail {

ColliderPairSet::Key ColliderPairSet::keyOf(const Collider& a, const Collider& b) {
    // std::less orders unrelated pointers, which a plain < does not promise, so (a, b) and (b, a)
    // share one key.
    return std::less<const Collider*>()(&a, &b) ? Key{&a, &b} : Key{&b, &a};
}

void ColliderPairSet::set(const Collider& a, const Collider& b, bool present) {
    Key k = keyOf(a, b);
    if (!present) {
        pairs_.erase(k);
        return;
    }
    // Assigning overwrites a stale pair left at the same addresses with fresh handles.
    pairs_[k] = Pair{Ref<Collider>(const_cast<Collider*>(k.a)), Ref<Collider>(const_cast<Collider*>(k.b))};
}

bool ColliderPairSet::contains(const Collider& a, const Collider& b) const {
    if (pairs_.empty()) return false;
    auto it = pairs_.find(keyOf(a, b));
    // A new collider may live where a destroyed one did; the handles tell them apart.
    return it != pairs_.end() && it->second.a.get() == it->first.a && it->second.b.get() == it->first.b;
}

void ColliderPairSet::forget(const Collider& c) {
    std::erase_if(pairs_, [&](const auto& kv) { return kv.first.a == &c || kv.first.b == &c; });
}

}  // namespace engine::detail
