/*
 * Checks a triangle mesh and turns it into a collision shape. setMesh raises a revision number
 * that goes into the shape key, so a new mesh of the same size still gives a new key; buildShape
 * reports the first problem it meets and returns null.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/TriangleMeshShape.h"

#include <cmath>

namespace engine {

void MeshCollider::setMesh(std::vector<Vec3> newVertices, std::vector<int> newIndices) {
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    ++revision_;
}

Collider::ShapeKey MeshCollider::shapeKey() const {
    return {static_cast<float>(revision_),
            static_cast<float>(vertices.size()),
            static_cast<float>(indices.size()),
            0.0f,
            0.0f,
            0.0f};
}

std::unique_ptr<detail::BuiltShape> MeshCollider::buildShape(const Vec3& scale) const {
    // Both must be empty to count as not set: vertices without indices fall through to the report
    // below.
    if (vertices.empty() && indices.empty()) return nullptr;
    if (indices.empty() || indices.size() % 3 != 0) {
        reportBadShape("indices must hold three per triangle, got " + std::to_string(indices.size()));
        return nullptr;
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertices.size()) {
            reportBadShape("indices/" + std::to_string(i) + " is " + std::to_string(indices[i]) +
                           ", outside the " + std::to_string(vertices.size()) + " vertices");
            return nullptr;
        }
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3& v = vertices[i];
        // One test covers three coordinates: a NaN or infinity in any of them survives the sum,
        // and infinities of opposite sign give NaN.
        if (!std::isfinite(v.x + v.y + v.z)) {
            reportBadShape("vertices/" + std::to_string(i) + " is not a finite point");
            return nullptr;
        }
    }
    return std::make_unique<detail::TriangleMeshShape>(vertices, indices, scale);
}

void MeshCollider::reflect(Reflection<MeshCollider>& r) {
    r.base<Collider>().field("vertices", &MeshCollider::vertices).field("indices", &MeshCollider::indices);
}

}  // namespace engine
