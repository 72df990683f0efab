/*
 * Builds the visible traces of a shot out of temporary world objects. An impact picks its colour,
 * count and direction from the struck collider's tag, then goes through the same particle burst
 * that explosions use. Marks are queued so that the oldest can be dropped at the limit, and their
 * fading is left to the DecalFader placed on them. Impacts other than flesh, and marks as well,
 * grow with distance from the main camera.
 */
#include "kit/HitEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "kit/DecalFader.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

namespace kit {
namespace {

// Marks float this far off the surface so they never fight it for depth.
constexpr float kMarkLift = 0.01f;

engine::Vec4 toVec4(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// A direction too short to normalize counts as straight up. For a nearly vertical one the up hint
// changes to forward, because a look rotation needs a hint that is not parallel to its direction;
// flat ground, with its normal pointing up, takes this path.
engine::Quat facing(const engine::Vec3& direction) {
    engine::Vec3 d = glm::length(direction) > 1e-6f ? glm::normalize(direction) : engine::kUp;
    engine::Vec3 up = std::abs(d.y) > 0.99f ? engine::kForward : engine::kUp;
    return engine::math::lookRotation(d, up);
}

}  // namespace

HitEffects::Surface HitEffects::surfaceOf(const engine::Collider* hitCollider) {
    // A missing collider still gets a visible puff, as dust.
    if (!hitCollider) return Surface::Dust;
    const engine::GameObject& go = hitCollider->gameObject();
    if (go.compareTag("Flesh") || go.compareTag("Head")) return Surface::Flesh;
    if (go.compareTag("Water")) return Surface::Water;
    return Surface::Dust;
}

engine::GameObject* HitEffects::burst(const std::string& name, const engine::Vec3& position,
                                      const engine::Vec3& direction, const engine::Color& color, int count,
                                      float speed, float size, float lifetime) {
    engine::GameObject* go = world().createObject(name);
    go->transform().setPositionAndRotation(position, facing(direction));
    auto* ps = go->addComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->playOnAwake = false;
    // With no continuous emission and no looping, the emit call below is the only source of
    // particles, so the burst happens once.
    ps->emissionRate = 0.0f;
    ps->lifetime = lifetime;
    ps->startSpeed = speed;
    ps->startSize = size;
    // Particles swell as they fade: a start size of 0.08 ends at 0.2, by which time the alpha has
    // reached zero.
    ps->endSize = size * 2.5f;
    ps->startColor = color;
    ps->endColor = {color.r, color.g, color.b, 0.0f};
    ps->gravity = {0.0f, -3.0f, 0.0f};
    ps->coneAngle = 35.0f;
    ps->emit(count);
    // The extra tenth of a second lets the last particles finish before their object goes; the
    // default lifetime of 0.5 gives 0.6 seconds.
    world().destroy(go, ps->lifetime + 0.1f);
    return go;
}

float HitEffects::rangeScale(const engine::Vec3& point) {
    engine::Camera* camera = engine::Camera::main(world());
    // Without a main camera there is no distance to measure, and a readableAt of zero or less
    // would spoil the division below, so both leave sizes unscaled.
    if (!camera || readableAt <= 0.0f) return 1.0f;
    const float distance = glm::length(point - camera->transform().position());
    // With the defaults, 10 m gives 1, 45 m gives 3, and 150 m would give 10 but stops at 8. The
    // inner max keeps the upper bound from dropping below the lower one, which std::clamp
    // requires.
    return std::clamp(distance / readableAt, 1.0f, std::max(1.0f, maxRangeScale));
}

void HitEffects::impact(engine::Collider* hitCollider, const engine::Vec3& point, const engine::Vec3& normal,
                        bool melee) {
    ++impacts_;
    const float scale = rangeScale(point);
    // A blade leaves a smaller spray than a bullet.
    const int count = melee ? impactParticles / 2 : impactParticles;
    // Dust and water double the count: by default a bullet throws 24 particles and a blade 12,
    // against 12 and 6 on flesh. Flesh also ignores the range scale and keeps the default
    // lifetime.
    switch (surfaceOf(hitCollider)) {
        case Surface::Flesh:
            burst("ImpactEffect", point, normal, fleshColor, count, 1.5f, 0.06f);
            break;
        case Surface::Water:
            // A splash throws its column up, whatever the slope of the ripple it landed on.
            burst("ImpactEffect", point, engine::kUp, waterColor, count * 2, 3.0f * scale, 0.08f * scale,
                  0.9f);
            break;
        case Surface::Dust:
            burst("ImpactEffect", point, normal, dustColor, count * 2, 1.5f * scale, 0.08f * scale, 1.2f);
            break;
    }
}

// Places a flat quad on the surface, gives it a fader and ties it to the struck object. The
// quarter turn about the right axis lays the plane along the surface, since facing alone aims the
// object down the normal.
void HitEffects::bulletMark(const engine::RaycastHit& hit) {
    engine::GameObject* go = world().createObject("BulletMark");
    go->transform().setPositionAndRotation(
        hit.point + hit.normal * kMarkLift,
        facing(hit.normal) * engine::math::angleAxis(90.0f, engine::kRight));
    auto* renderer = go->addComponent<engine::MeshRenderer>();
    // Fixed when the mark is made: one placed 30 m from the camera is 0.2 wide by default and
    // keeps that size if the camera comes closer.
    const float size = markSize * rangeScale(hit.point);
    renderer->setMesh(engine::MeshFactory::plane({size, size}, toVec4(engine::Color{})));
    // Each mark gets a material of its own, so changing the colour of one leaves the others alone.
    auto material = std::make_shared<engine::Material>();
    material->shader = engine::ShaderKind::Unlit;
    material->blend = engine::BlendMode::Alpha;
    material->setColor(markColor);
    renderer->setSharedMaterial(material);
    auto* fader = go->addComponent<DecalFader>();
    fader->visibleTime = markVisibleTime;
    fader->fadeTime = markFadeTime;
    // When the hit names no object, the mark stays unparented and the fader's references stay
    // empty.
    if (engine::GameObject* target = hit.object.get()) {
        fader->parentObj = target;
        fader->parentObjTransform = &target->transform();
        go->transform().setParent(&target->transform());
    }
    ++marksMade_;
    marks_.emplace_back(go);
    // New marks join at the back, so the front is the oldest; with a limit of 40, the 41st pushes
    // out the first. An entry whose object has already gone keeps its place in the queue until it
    // reaches the front, where it is popped with nothing to destroy.
    while (static_cast<int>(marks_.size()) > maxMarks) {
        if (engine::GameObject* oldest = marks_.front().get()) world().destroy(oldest);
        marks_.pop_front();
    }
}

void HitEffects::tracer(const engine::Vec3& origin, const engine::Vec3& direction, float dist,
                        float swimDist) {
    // A zero direction cannot be normalized below, so no streak is drawn.
    if (glm::length(direction) < 1e-6f) return;
    // A positive swimDist caps the streak: 100 with a swimDist of 12 draws 12 units, while a
    // swimDist of 0 draws the full 100.
    const float length = swimDist > 0.0f ? std::min(dist, swimDist) : dist;
    engine::GameObject* go = world().createObject("Tracer");
    auto* line = go->addComponent<engine::LineRenderer>();
    line->setPositionCount(2);
    line->setPosition(0, origin);
    line->setPosition(1, origin + glm::normalize(direction) * length);
    line->startWidth = 0.02f;
    line->endWidth = 0.005f;
    line->startColor = tracerColor;
    line->endColor = {tracerColor.r, tracerColor.g, tracerColor.b, 0.0f};
    world().destroy(go, tracerTime);
}

void HitEffects::explosion(const engine::Vec3& position) {
    // Explosions skip the range scale, so their size is the same at any distance.
    burst("ExplosionEffect", position, engine::kUp, explosionColor, explosionParticles, 6.0f, 0.4f);
}

void HitEffects::reflect(engine::Reflection<HitEffects>& r) {
    r.field("dustColor", &HitEffects::dustColor)
        .field("fleshColor", &HitEffects::fleshColor)
        .field("waterColor", &HitEffects::waterColor)
        .field("explosionColor", &HitEffects::explosionColor)
        .field("markColor", &HitEffects::markColor)
        .field("tracerColor", &HitEffects::tracerColor)
        .field("impactParticles", &HitEffects::impactParticles)
        .field("explosionParticles", &HitEffects::explosionParticles)
        .field("markSize", &HitEffects::markSize)
        .field("markVisibleTime", &HitEffects::markVisibleTime)
        .field("markFadeTime", &HitEffects::markFadeTime)
        .field("maxMarks", &HitEffects::maxMarks)
        .field("tracerTime", &HitEffects::tracerTime)
        .field("readableAt", &HitEffects::readableAt)
        .field("maxRangeScale", &HitEffects::maxRangeScale);
}

RIDGELINE_COMPONENT(HitEffects, "HitEffects");

}  // namespace kit
