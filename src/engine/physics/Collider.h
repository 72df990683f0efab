#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

class Rigidbody;

namespace detail {
class BuiltShape;
class ColliderEntry;
}  // namespace detail

// A collision shape on an object. Its layer is the object's layer. It belongs to the nearest
// Rigidbody on itself or an ancestor and then moves with that body; without one it is static, but
// the physics world still follows its transform when tweens, paths, animation or parenting move it.
// It takes part in queries and contacts only while it is enabled on an active object; disabling
// it ends its contacts without exit calls.
class Collider : public Component {
public:
    bool isTrigger = false;
    // Offset of the shape in the object's local space.
    Vec3 center{0.0f};

    Rigidbody* attachedRigidbody() const;
    int layer() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void reflect(Reflection<Collider>& r);

    // The parameters the Bullet shape is built from; any change rebuilds the shape at the next sync.
    using ShapeKey = std::array<float, 6>;
    virtual ShapeKey shapeKey() const = 0;
    // The shape at this world scale, or null after a log line when the parameters cannot make one.
    virtual std::unique_ptr<detail::BuiltShape> buildShape(const Vec3& scale) const = 0;

protected:
    // Logs why this collider's parameters make no shape; it then takes no part in physics.
    void reportBadShape(const std::string& why) const;

private:
    friend class PhysicsWorld;
    detail::ColliderEntry* entry_ = nullptr;
};

}  // namespace engine
