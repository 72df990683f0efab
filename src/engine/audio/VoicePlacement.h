#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where a voice sounds, in the listener's space: +X right, +Y up, +Z ahead. Non-spatial voices are
// centred and never attenuated; spatial ones fade linearly from minDistance to silence at maxDistance.
struct VoicePlacement {
    Vec3 position{0.0f};
    bool spatial = false;
    float minDistance = 1.0f;
    float maxDistance = 10.0f;

    bool operator==(const VoicePlacement&) const = default;
};

// The listener's pose in the world; identity at the origin when there is no listener.
struct ListenerPose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    Vec3 toListenerSpace(const Vec3& world) const { return glm::conjugate(rotation) * (world - position); }
};

}  // namespace engine
