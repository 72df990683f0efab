#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis. Height counts the round ends; it is never less than 2 * radius.
class CapsuleCollider : public Collider {
public:
    enum Axis { kX = 0, kY = 1, kZ = 2 };

    float radius = 0.5f;
    float height = 2.0f;
    int direction = kY;

    ShapeKey shapeKey() const override {
        return {radius, height, static_cast<float>(direction), 0.0f, 0.0f, 0.0f};
    }
    std::unique_ptr<detail::BuiltShape> buildShape(const Vec3& scale) const override;

    static void reflect(Reflection<CapsuleCollider>& r);
};

}  // namespace engine
