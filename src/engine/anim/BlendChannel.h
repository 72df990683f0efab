#pragma once

#include "engine/anim/Interpolate.h"

#include <algorithm>

namespace engine {

// Blends the values written to one animated property in a frame. States of one layer mix by weight;
// a layer whose weights reach 1 hides the layers below it. The result is normalised, so a lone state
// at weight 0.4 still shows its own pose.
template <typename T>
class BlendChannel {
public:
    void reset() {
        layerWeight_ = 0;
        weight_ = 0;
        remaining_ = 1;
    }

    void add(const T& v, float w) {
        if (w <= 0) return;
        layerWeight_ += w;
        layerValue_ = layerWeight_ == w ? v : anim::interpolate(layerValue_, v, w / layerWeight_);
    }

    void endLayer() {
        if (layerWeight_ <= 0) return;
        float share = remaining_ * std::min(1.0f, layerWeight_);
        if (share > 0) {
            weight_ += share;
            value_ = weight_ == share ? layerValue_ : anim::interpolate(value_, layerValue_, share / weight_);
        }
        remaining_ -= share;
        layerWeight_ = 0;
    }

    bool written() const { return weight_ > 0; }
    const T& value() const { return value_; }

private:
    T layerValue_{};
    float layerWeight_ = 0;
    T value_{};
    float weight_ = 0;
    float remaining_ = 1;
};

}  // namespace engine
