#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// A static triangle mesh in the object's local space. Triangles are solid from the side where
// their corners run counter-clockwise, (b - a) x (c - a) pointing out; rays pass through from
// behind. A mesh on a dynamic body does not join its simulated shape: it only follows the body.
// An empty mesh means not set yet: no shape and no complaint.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three per triangle

    // Replaces the mesh; edits made to the fields directly are seen only when their sizes change.
    void setMesh(std::vector<Vec3> newVertices, std::vector<int> newIndices);

    ShapeKey shapeKey() const override;
    std::unique_ptr<detail::BuiltShape> buildShape(const Vec3& scale) const override;

    static void reflect(Reflection<MeshCollider>& r);

private:
    int revision_ = 0;
};

}  // namespace engine
