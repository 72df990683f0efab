/*
 * Builds a Bullet height field over a private copy of the samples and records the offset from the
 * first sample to the field's centre. That offset is left unscaled, as ColliderEntry applies the
 * scale itself.
 */
#include "engine/physics/HeightFieldShape.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr int kUpAxis = 1;

}  // namespace

HeightFieldShape::HeightFieldShape(int columns, int rows, float cellSize, const std::vector<float>& heights,
                                   const Vec3& scale)
    : heights_(heights) {
    // Needs at least one height, since both iterators are dereferenced.
    auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
    float minHeight = *low;
    float maxHeight = *high;
    // Bullet keeps a pointer to the samples and does not copy them, so heights_ must not be
    // resized while the shape lives.
    auto field = std::make_unique<btHeightfieldTerrainShape>(
        columns, rows, static_cast<const float*>(heights_.data()), minHeight, maxHeight, kUpAxis, false);
    field->setLocalScaling(
        toBt(Vec3(cellSize * std::abs(scale.x), std::abs(scale.y), cellSize * std::abs(scale.z))));
    shape_ = std::move(field);
    // Bullet centres the field on its bounds; the collider's origin is the first sample's corner.
    origin_ = Vec3(0.5f * cellSize * static_cast<float>(columns - 1), 0.5f * (minHeight + maxHeight),
                   0.5f * cellSize * static_cast<float>(rows - 1));
}

HeightFieldShape::~HeightFieldShape() {
    // Members go before the base class, so the shape must be released here, while heights_ still
    // exists.
    releaseShape();
}

}  // namespace engine::detail
