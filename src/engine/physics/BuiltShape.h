#pragma once

#include "engine/core/Math.h"

#include <memory>

class btCollisionShape;

namespace engine::detail {

// A Bullet shape together with any memory it reads from (mesh triangles, terrain heights).
class BuiltShape {
public:
    explicit BuiltShape(std::unique_ptr<btCollisionShape> shape, const Vec3& origin = Vec3(0.0f));
    virtual ~BuiltShape();
    BuiltShape(const BuiltShape&) = delete;
    BuiltShape& operator=(const BuiltShape&) = delete;

    btCollisionShape& shape() const { return *shape_; }
    // Triangle meshes and height fields: never part of a moving body's compound shape.
    bool concave() const;
    // Where the shape's own centre sits in the collider object's unscaled local space.
    const Vec3& origin() const { return origin_; }

protected:
    BuiltShape() = default;
    // Derived holders call this from their destructor, before the memory the shape reads goes.
    void releaseShape();
    std::unique_ptr<btCollisionShape> shape_;
    Vec3 origin_{0.0f};
};

}  // namespace engine::detail
