/*
 * Builds a Bullet triangle mesh from its own copies of the vertices and indices, with the scale
 * already applied to the vertices.
 */
#include "engine/physics/TriangleMeshShape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <utility>

namespace engine::detail {

TriangleMeshShape::TriangleMeshShape(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                     const Vec3& scale)
    : indices_(indices) {
    // A mirroring scale turns every triangle over; keep the solid side where it was.
    if (scale.x * scale.y * scale.z < 0.0f) {
        // Triangle (0, 1, 2) becomes (0, 2, 1). Mirroring on two axes gives a positive product and
        // needs no swap.
        for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) std::swap(indices_[i + 1], indices_[i + 2]);
    }
    vertices_.reserve(vertices.size() * 3);
    for (const Vec3& v : vertices) {
        Vec3 s = v * scale;
        vertices_.insert(vertices_.end(), {s.x, s.y, s.z});
    }
    // Bullet keeps pointers into both vectors instead of copying, so neither may be resized from
    // here on.
    mesh_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices.size()), vertices_.data(), static_cast<int>(3 * sizeof(float)));
    shape_ = std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
}

TriangleMeshShape::~TriangleMeshShape() {
    // The shape points at mesh_, so it has to go before the members are destroyed.
    releaseShape();
}

}  // namespace engine::detail
