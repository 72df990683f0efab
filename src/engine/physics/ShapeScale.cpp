/*
 * Turns authored lengths and object scales into sizes for collision shapes.
 */
#include "engine/physics/ShapeScale.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float kMinLength = 0.001f;

}  // namespace

float largestAxis(const Vec3& scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

std::optional<float> scaledLength(float length, float scale) {
    if (!std::isfinite(length) || length < 0.0f || !std::isfinite(scale)) return std::nullopt;
    // The sign of a mirroring scale is dropped: 0.5 at -2 gives 1, and at 0 gives 0.001.
    return std::max(length * std::abs(scale), kMinLength);
}

}  // namespace engine::detail
