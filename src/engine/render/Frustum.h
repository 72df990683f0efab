#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

// The six planes of a view-projection matrix, normals pointing inwards, unit length.
using FrustumPlanes = std::array<Vec4, 6>;

FrustumPlanes frustumPlanes(const Mat4& viewProj);
// Whether a sphere is at least partly inside.
bool sphereVisible(const FrustumPlanes& planes, const Vec3& centre, float radius);
// Whether a sphere is wholly inside.
bool sphereInside(const FrustumPlanes& planes, const Vec3& centre, float radius);

}  // namespace engine
