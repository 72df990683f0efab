/*
 * Redraws a shaking line each frame from the object's position along its forward axis, with points
 * one unit apart before the shake. RenderLaser calls UpdateLength first, which casts the ray, sets
 * length, sizes both the position buffer and the line to it, and places or stops the end effect.
 * The points are written after that, so length, buffer and line must change together.
 */
#include "game/world/sniper/LaserBeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace game {

namespace {

// Shifts one axis by up to noise either way.
float jitter(float noise) {
    return engine::Random::range(-noise, noise);
}

}  // namespace

void LaserBeam::start() {
    // A line renderer on this object replaces the one in the field; without one, the field keeps
    // its value.
    if (auto* own = getComponent<engine::LineRenderer>()) lineRenderer = own;
    if (auto* line = lineRenderer.get()) {
        line->startWidth = laserWidth;
        line->endWidth = laserWidth;
    }
    myTransform = &transform();
    offset = engine::Vec3(0);
    if (auto* effect = gameObject().getComponentInChildren<engine::ParticleSystem>()) {
        endEffect = effect;
        endEffectTransform = &effect->transform();
    }
}

void LaserBeam::update() {
    RenderLaser();
}

void LaserBeam::UpdateLength() {
    const engine::Transform& self = transform();
    const auto hits = engine::Physics::raycastAll(self.position(), self.forward(), maxLength);
    // Triggers do not stop the beam. The first solid entry is taken as its end, which counts on
    // the hits being ordered nearest first.
    const auto solid = std::find_if(hits.begin(), hits.end(), [](const engine::RaycastHit& h) {
        const engine::Collider* c = h.collider.get();
        return c && !c->isTrigger;
    });

    // A beam ending on a surface is never longer than one that hits nothing.
    const int longest = std::max(0, static_cast<int>(maxLength));
    engine::ParticleSystem* effect = endEffect.get();
    if (solid == hits.end()) {
        // The isPlaying() checks here and below make play and stop happen on a change, not on each
        // frame.
        if (effect && effect->isPlaying()) effect->stop();
        length = longest;
    } else {
        // A hit at 10.4 rounds to 10 and gives 12 points, the last 11 units out and so just past
        // the surface. With maxLength 50, a hit at 49 would give 51 and is cut to 50.
        length = std::min(engine::math::roundHalfToEven(solid->distance) + kPointsPastHit, longest);
        if (engine::Transform* at = endEffectTransform.get()) at->setPosition(solid->point);
        if (effect && !effect->isPlaying()) effect->play();
    }

    // longest is held at zero or more, so a negative maxLength gives an empty beam, not a huge
    // size from the cast.
    position.assign(static_cast<std::size_t>(length), engine::Vec3(0));
    if (auto* line = lineRenderer.get()) line->setPositionCount(length);
}

void LaserBeam::RenderLaser() {
    UpdateLength();
    engine::LineRenderer* line = lineRenderer.get();
    if (line) {
        line->startColor = color;
        line->endColor = color;
    }
    const engine::Vec3 origin = transform().position();
    const engine::Vec3 forward = transform().forward();
    for (int i = 0; i < length; ++i) {
        offset = origin + forward * static_cast<float>(i);
        offset += engine::Vec3(jitter(noise), jitter(noise), jitter(noise));
        // The first point is put back after the shake so that the beam stays fixed to its source.
        if (i == 0) offset = origin;
        position[static_cast<std::size_t>(i)] = offset;
        if (line) line->setPosition(i, offset);
    }
}

void LaserBeam::reflect(engine::Reflection<LaserBeam>& r) {
    r.field("laserWidth", &LaserBeam::laserWidth)
        .field("noise", &LaserBeam::noise)
        .field("maxLength", &LaserBeam::maxLength)
        .field("color", &LaserBeam::color)
        .field("lineRenderer", &LaserBeam::lineRenderer)
        .field("length", &LaserBeam::length)
        .field("position", &LaserBeam::position)
        .field("myTransform", &LaserBeam::myTransform)
        .field("endEffectTransform", &LaserBeam::endEffectTransform)
        .field("endEffect", &LaserBeam::endEffect)
        .field("offset", &LaserBeam::offset)
        .method("RenderLaser", &LaserBeam::RenderLaser)
        .method("UpdateLength", &LaserBeam::UpdateLength);
}

RIDGELINE_COMPONENT(LaserBeam, "LaserBeam");

}  // namespace game
