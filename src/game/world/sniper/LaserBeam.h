#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

#include <cstdint>
#include <vector>

namespace engine {
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

// A decorative jittering laser drawn forward from its object up to the first solid surface, with a
// particle effect where it ends.
class LaserBeam : public engine::Component {
public:
    // Points past the hit that push the beam's tip into the surface it ends on.
    static constexpr int kPointsPastHit = 2;

    float laserWidth = 1.0f;
    float noise = 1.0f;
    float maxLength = 50.0f;
    engine::Color color{1, 0, 0, 1};
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::int32_t length = 0;
    std::vector<engine::Vec3> position;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Transform> endEffectTransform;
    engine::Ref<engine::ParticleSystem> endEffect;
    engine::Vec3 offset{0};

    void start() override;
    void update() override;
    void RenderLaser();
    void UpdateLength();

    static void reflect(engine::Reflection<LaserBeam>& r);
};

}  // namespace game
