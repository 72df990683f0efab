#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps the waiting bullet-time bullet at the player's eye, a little ahead along the view, so that an
// offered shot is measured from, and flies from, where the shot left.
class BulletMount : public engine::Component {
public:
    engine::Ref<engine::Transform> anchor;
    // In the anchor's space.
    engine::Vec3 offset{0.0f, 0.0f, 0.5f};

    void start() override;
    void lateUpdate() override;
    // After the look rig has turned the camera this frame.
    int updateOrder() const override { return 1000; }

    static void reflect(engine::Reflection<BulletMount>& r);

private:
    void follow();
};

}  // namespace game
