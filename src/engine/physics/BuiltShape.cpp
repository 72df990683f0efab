/*
 * Owns a Bullet shape and its origin; the destructor is defined here because deleting the shape
 * needs its complete type.
 */
#include "engine/physics/BuiltShape.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine::detail {

BuiltShape::BuiltShape(std::unique_ptr<btCollisionShape> shape, const Vec3& origin)
    : shape_(std::move(shape)), origin_(origin) {}

BuiltShape::~BuiltShape() = default;

bool BuiltShape::concave() const {
    return shape_ && shape_->isConcave();
}

void BuiltShape::releaseShape() {
    shape_.reset();
}

}  // namespace engine::detail
