/*
 * Stores timed values and interpolates between the two keys around a requested time. Sampling uses
 * a binary search, so sortKeys has to run after keys are added and before sample is called.
 */
#pragma once

#include "engine/anim/Interpolate.h"

#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
struct Keyframe {
    float time = 0;
    T value{};
};

// Keys sorted by time; before the first key and after the last one the end values hold.
template <typename T>
class KeyframeTrack {
public:
    std::vector<Keyframe<T>> keys;

    bool empty() const { return keys.empty(); }
    float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    void sortKeys() {
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    // Needs at least one key. The two end checks ensure that the search finds a key with another
    // before it. Keys at 1 and 3 sampled at 1.5 blend by 0.5 / 2 = 0.25. Of two inner keys at the
    // same time, the later one counts from that time on, which makes a sudden jump possible.
    T sample(float t) const {
        if (t <= keys.front().time) return keys.front().value;
        if (t >= keys.back().time) return keys.back().value;
        auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](float v, const Keyframe<T>& k) { return v < k.time; });
        const Keyframe<T>& b = *next;
        const Keyframe<T>& a = *(next - 1);
        float span = b.time - a.time;
        return span <= 0.0f ? b.value : anim::interpolate(a.value, b.value, (t - a.time) / span);
    }
};

}  // namespace engine
