#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine::detail {

class ColliderEntry;

// Hits of one query: either the nearest only, or the nearest of each collider.
class HitList {
public:
    struct Hit {
        ColliderEntry* entry;
        float fraction;  // along the query, 0..1
        Vec3 point;
        Vec3 normal;
    };

    explicit HitList(bool all) : all_(all) {}

    void offer(const Hit& hit);
    bool empty() const { return hits_.empty(); }
    const Hit& nearest() const { return hits_.front(); }
    // Nearest first.
    std::vector<Hit> sorted() const;

private:
    bool all_;
    std::vector<Hit> hits_;
};

}  // namespace engine::detail
