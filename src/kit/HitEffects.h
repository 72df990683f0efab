#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/physics/RaycastHit.h"

#include <cstddef>
#include <deque>
#include <string>

namespace engine {
class Collider;
}

namespace kit {

// The look of a shot landing: a puff of dust, blood or spray at the impact, a bullet mark that
// fades, a tracer streak and an explosion burst. Effects are short-lived objects of their own.
class HitEffects : public engine::Component {
public:
    enum class Surface { Dust, Flesh, Water };

    engine::Color dustColor{0.56f, 0.5f, 0.4f, 0.9f};
    engine::Color fleshColor{0.5f, 0.03f, 0.02f, 1.0f};
    engine::Color waterColor{0.85f, 0.92f, 1.0f, 0.8f};
    engine::Color explosionColor{1.0f, 0.55f, 0.15f, 1.0f};
    engine::Color markColor{0.08f, 0.07f, 0.06f, 0.9f};
    engine::Color tracerColor{1.0f, 0.9f, 0.6f, 0.8f};
    int impactParticles = 12;
    int explosionParticles = 60;
    float markSize = 0.1f;
    float markVisibleTime = 8.0f;
    float markFadeTime = 2.0f;
    int maxMarks = 40;
    float tracerTime = 0.05f;
    // Impacts and marks keep the size they have at this distance from the main camera farther out, so a
    // miss at 150 m still reads as a puff and a mark through the scope.
    float readableAt = 15.0f;
    float maxRangeScale = 8.0f;

    // Kinds of surface by the collider's tag.
    static Surface surfaceOf(const engine::Collider* hitCollider);

    void impact(engine::Collider* hitCollider, const engine::Vec3& point, const engine::Vec3& normal,
                bool melee);
    // Sticks to what was hit, so marks ride on moving targets.
    void bulletMark(const engine::RaycastHit& hit);
    void tracer(const engine::Vec3& origin, const engine::Vec3& direction, float dist, float swimDist);
    void explosion(const engine::Vec3& position);

    std::size_t impactCount() const { return impacts_; }
    std::size_t markCount() const { return marksMade_; }

    static void reflect(engine::Reflection<HitEffects>& r);

private:
    engine::GameObject* burst(const std::string& name, const engine::Vec3& position,
                              const engine::Vec3& facing, const engine::Color& color, int count, float speed,
                              float size, float lifetime = 0.5f);
    // 1 up to `readableAt` from the main camera, then growing with the distance.
    float rangeScale(const engine::Vec3& point);

    std::deque<engine::Ref<engine::GameObject>> marks_;
    std::size_t impacts_ = 0;
    std::size_t marksMade_ = 0;
};

}  // namespace kit
