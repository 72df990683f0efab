#pragma once

#include "engine/core/Math.h"

namespace engine::anim {

// One blend rule per animated value type: straight lines for values, shortest arcs for rotations.
inline float interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 interpolate(const Vec3& a, const Vec3& b, float t) {
    return glm::mix(a, b, t);
}
inline Quat interpolate(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

}  // namespace engine::anim
