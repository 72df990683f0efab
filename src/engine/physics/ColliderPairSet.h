/*
 * Declares a hash set of collider pairs in which the order of the two colliders does not matter.
 */
#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <unordered_map>

namespace engine {
class Collider;
}

namespace engine::detail {

// Unordered pairs of colliders; a pair whose collider has been destroyed no longer counts.
class ColliderPairSet {
public:
    void set(const Collider& a, const Collider& b, bool present);
    bool contains(const Collider& a, const Collider& b) const;
    void forget(const Collider& c);
    // Stale pairs count here until they are erased, so this can be false while contains() finds
    // nothing.
    bool empty() const { return pairs_.empty(); }

private:
    struct Key {
        const Collider* a;
        const Collider* b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        // The hash depends on the order of a and b, so keys must come from keyOf.
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
        }
    };
    // The handles belong to the key's a and b, in that order.
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
    };
    static Key keyOf(const Collider& a, const Collider& b);

    std::unordered_map<Key, Pair, KeyHash> pairs_;
};

}  // namespace engine::detail
