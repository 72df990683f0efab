/*
 * Builds a Bullet sphere with the object's scale worked into its radius, or reports a bad radius
 * and returns null.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/BuiltShape.h"
#include "engine/physics/ShapeScale.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

std::unique_ptr<detail::BuiltShape> SphereCollider::buildShape(const Vec3& scale) const {
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; a radius of 0 passes and becomes the minimum
    // length.
    std::optional<float> r = detail::scaledLength(radius, detail::largestAxis(scale));
    if (!r) {
        reportBadShape("radius must be a number of at least 0");
        return nullptr;
    }
    return std::make_unique<detail::BuiltShape>(std::make_unique<btSphereShape>(*r));
}

void SphereCollider::reflect(Reflection<SphereCollider>& r) {
    r.base<Collider>().field("radius", &SphereCollider::radius);
}

}  // namespace engine
