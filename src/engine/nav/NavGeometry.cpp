/*
 * Gathers level triangles into one world-space vertex and index list; boxes are turned into twelve
 * triangles and go through the same path as meshes.
 */
#include "engine/nav/NavGeometry.h"

namespace engine {

void NavGeometry::addTriangles(const std::vector<Vec3>& localVertices, const std::vector<int>& localIndices,
                               const Mat4& toWorld) {
    // Taken before the vertices are appended, so local index 0 maps to the first new one.
    int base = static_cast<int>(vertices.size());
    for (const Vec3& v : localVertices) vertices.push_back(Vec3(toWorld * Vec4(v, 1.0f)));
    for (int i : localIndices) indices.push_back(base + i);
}

void NavGeometry::addBox(const Vec3& center, const Vec3& size, const Mat4& toWorld) {
    Vec3 h = size * 0.5f;
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // Corner 5 has bits 1 and 4 set: +x, -y, +z.
        corners.push_back(center + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    }
    // Two triangles per face, corners numbered by their +x, +y, +z bits.
    static const std::vector<int> faces = {0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2,
                                           1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    addTriangles(corners, faces, toWorld);
}

}  // namespace engine
