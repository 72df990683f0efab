#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    // Full edge lengths in the object's local space.
    Vec3 size{1.0f};

    ShapeKey shapeKey() const override { return {size.x, size.y, size.z, 0.0f, 0.0f, 0.0f}; }
    std::unique_ptr<detail::BuiltShape> buildShape(const Vec3& scale) const override;

    static void reflect(Reflection<BoxCollider>& r);
};

}  // namespace engine
