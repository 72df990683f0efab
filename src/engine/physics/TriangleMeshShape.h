#pragma once

#include "engine/core/Math.h"
#include "engine/physics/BuiltShape.h"

#include <memory>
#include <vector>

class btTriangleIndexVertexArray;

namespace engine::detail {

// A static triangle mesh with its own copy of the (already scaled) vertices and indices.
class TriangleMeshShape : public BuiltShape {
public:
    TriangleMeshShape(const std::vector<Vec3>& vertices, const std::vector<int>& indices, const Vec3& scale);
    ~TriangleMeshShape() override;

private:
    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_;
};

}  // namespace engine::detail
