/*
 * Holds a grid of heights and turns it into a height field shape once the grid has passed its
 * checks. shapeKey sums up the grid in a few numbers without reading the samples, and setHeights
 * changes a counter in that key.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/physics/HeightFieldShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TerrainCollider::setHeights(int newColumns, int newRows, std::vector<float> newHeights) {
    columns = newColumns;
    rows = newRows;
    heights = std::move(newHeights);
    // Without this, new samples in a grid of the same size would leave the key unchanged.
    ++revision_;
}

Collider::ShapeKey TerrainCollider::shapeKey() const {
    return {static_cast<float>(revision_),      static_cast<float>(columns),
            static_cast<float>(rows),           cellSize,
            static_cast<float>(heights.size()), 0.0f};
}

std::unique_ptr<detail::BuiltShape> TerrainCollider::buildShape(const Vec3& scale) const {
    if (heights.empty()) return nullptr;
    // Comes before the size check because a negative count would turn into a huge value when cast
    // to size_t.
    if (columns < 2 || rows < 2) {
        reportBadShape("a height field needs at least 2 columns and 2 rows");
        return nullptr;
    }
    // Casting before multiplying keeps the product out of int range limits.
    if (heights.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        reportBadShape("heights holds " + std::to_string(heights.size()) + " samples, columns x rows is " +
                       std::to_string(columns * rows));
        return nullptr;
    }
    // Written as a negated comparison so that NaN fails as well.
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize)) {
        reportBadShape("cellSize must be a positive number");
        return nullptr;
    }
    if (!std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); })) {
        reportBadShape("heights must be finite numbers");
        return nullptr;
    }
    return std::make_unique<detail::HeightFieldShape>(columns, rows, cellSize, heights, scale);
}

void TerrainCollider::reflect(Reflection<TerrainCollider>& r) {
    r.base<Collider>()
        .field("columns", &TerrainCollider::columns)
        .field("rows", &TerrainCollider::rows)
        .field("cellSize", &TerrainCollider::cellSize)
        .field("heights", &TerrainCollider::heights);
}

}  // namespace engine
