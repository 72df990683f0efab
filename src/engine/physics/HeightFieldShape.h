#pragma once

#include "engine/core/Math.h"
#include "engine/physics/BuiltShape.h"

#include <vector>

namespace engine::detail {

// A Bullet height field over its own copy of the heights.
class HeightFieldShape : public BuiltShape {
public:
    // heights[row * columns + column], one cell apart along x (columns) and z (rows).
    HeightFieldShape(int columns, int rows, float cellSize, const std::vector<float>& heights,
                     const Vec3& scale);
    ~HeightFieldShape() override;

private:
    std::vector<float> heights_;
};

}  // namespace engine::detail
