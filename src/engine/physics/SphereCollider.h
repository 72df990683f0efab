#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ShapeKey shapeKey() const override { return {radius, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}; }
    std::unique_ptr<detail::BuiltShape> buildShape(const Vec3& scale) const override;

    static void reflect(Reflection<SphereCollider>& r);
};

}  // namespace engine
