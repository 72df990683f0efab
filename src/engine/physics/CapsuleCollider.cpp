/*
 * Builds the Bullet capsule for a collider's radius, height and axis at a given world scale, and
 * lists those fields for reflection. Parameters that make no capsule are logged and give null.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/BuiltShape.h"
#include "engine/physics/ShapeScale.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<detail::BuiltShape> CapsuleCollider::buildShape(const Vec3& scale) const {
    if (direction < kX || direction > kZ) {
        reportBadShape("direction must be 0 (x), 1 (y) or 2 (z), not " + std::to_string(direction));
        return nullptr;
    }
    // The two axes across the capsule: direction 1 (y) gives a = 2 (z) and b = 0 (x).
    int a = (direction + 1) % 3;
    int b = (direction + 2) % 3;
    // The cross section has to stay round, so the larger of the two scales counts: (1, 2, 3) along
    // y uses 3.
    std::optional<float> r = detail::scaledLength(radius, std::max(std::abs(scale[a]), std::abs(scale[b])));
    std::optional<float> h = detail::scaledLength(height, scale[direction]);
    if (!r || !h) {
        reportBadShape("radius and height must be numbers of at least 0");
        return nullptr;
    }
    // Bullet measures only the straight part between the two half spheres.
    float straight = std::max(*h - 2.0f * *r, 0.0f);
    // With *r = 0.5 and *h = 2 the straight part is 1; a height under 2 * radius gives 0, a plain
    // sphere.
    std::unique_ptr<btCollisionShape> shape;
    switch (direction) {
        case kX:
            shape = std::make_unique<btCapsuleShapeX>(*r, straight);
            break;
        case kY:
            shape = std::make_unique<btCapsuleShape>(*r, straight);
            break;
        default:
            shape = std::make_unique<btCapsuleShapeZ>(*r, straight);
            break;
    }
    return std::make_unique<detail::BuiltShape>(std::move(shape));
}

void CapsuleCollider::reflect(Reflection<CapsuleCollider>& r) {
    r.base<Collider>()
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
