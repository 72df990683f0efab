#include "engine/physics/HitList.h"

#include <algorithm>

namespace engine::detail {

void HitList::offer(const Hit& hit) {
    if (!all_) {
        if (hits_.empty()) {
            hits_.push_back(hit);
        } else if (hit.fraction < hits_.front().fraction) {
            hits_.front() = hit;
        }
        return;
    }
    // A mesh reports each triangle it is crossed at, a compound each child: one hit per collider.
    for (Hit& h : hits_) {
        if (h.entry == hit.entry) {
            if (hit.fraction < h.fraction) h = hit;
            return;
        }
    }
    hits_.push_back(hit);
}

std::vector<HitList::Hit> HitList::sorted() const {
    std::vector<Hit> out = hits_;
    std::stable_sort(out.begin(), out.end(),
                     [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
    return out;
}

}  // namespace engine::detail
