/*
 * Builds a Bullet box from the edge lengths and the object's scale; the first unusable axis is
 * reported and ends the build with null.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BuiltShape.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeScale.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace engine {

std::unique_ptr<detail::BuiltShape> BoxCollider::buildShape(const Vec3& scale) const {
    Vec3 half{0.0f};
    for (int i = 0; i < 3; ++i) {
        std::optional<float> edge = detail::scaledLength(size[i], scale[i]);
        if (!edge) {
            reportBadShape("size must be three numbers of at least 0");
            return nullptr;
        }
        // btBoxShape takes half extents, so a scaled edge of 6 becomes 3.
        half[i] = *edge * 0.5f;
    }
    return std::make_unique<detail::BuiltShape>(std::make_unique<btBoxShape>(detail::toBt(half)));
}

void BoxCollider::reflect(Reflection<BoxCollider>& r) {
    r.base<Collider>().field("size", &BoxCollider::size);
}

}  // namespace engine
