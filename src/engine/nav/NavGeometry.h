#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// World-space triangles of the static level, as the navigation mesh is built from them. Triangles may
// be wound either way.
struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<int> indices;

    bool empty() const { return indices.empty(); }
    // Copies `localVertices` through `toWorld`; indices are taken as valid.
    void addTriangles(const std::vector<Vec3>& localVertices, const std::vector<int>& localIndices,
                      const Mat4& toWorld);
    // A solid box of `size` around `center`, both in the space of `toWorld`.
    void addBox(const Vec3& center, const Vec3& size, const Mat4& toWorld);
};

}  // namespace engine
