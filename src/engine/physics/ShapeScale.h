#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine::detail {

// Largest absolute component of the scale, for sizes that must stay round.
float largestAxis(const Vec3& scale);
// A length of level data at a scale: nothing for negative or non-finite lengths, and never so
// small that Bullet's margins swallow the shape.
std::optional<float> scaledLength(float length, float scale);

}  // namespace engine::detail
