#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// A height field in the object's local space: sample (column, row) sits at
// (column * cellSize, heights[row * columns + column], row * cellSize). Each cell is split along
// its diagonal from sample (column + 1, row) to sample (column, row + 1). Solid from above only.
// No heights means not set yet: no shape and no complaint.
class TerrainCollider : public Collider {
public:
    int columns = 2;
    int rows = 2;
    float cellSize = 1.0f;
    std::vector<float> heights;

    // Replaces the grid; edits made to the fields directly are seen only when the grid's size changes.
    void setHeights(int newColumns, int newRows, std::vector<float> newHeights);

    ShapeKey shapeKey() const override;
    std::unique_ptr<detail::BuiltShape> buildShape(const Vec3& scale) const override;

    static void reflect(Reflection<TerrainCollider>& r);

private:
    int revision_ = 0;
};

}  // namespace engine
