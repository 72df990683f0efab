/*
 * Keeps a muzzle flash and its light hidden until a shot, then fades them out, and places and
 * emits smoke puffs. capture must come first, as it fills the renderer list and finds the light
 * that the other calls work on. After that show and lightUp start the two effects independently,
 * and fade, run once a frame, takes each down to 0 and disables it. The smoke functions are static
 * and share none of that state.
 */
#include "game/world/weapon/MuzzleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Walks the whole hierarchy depth first, so the flash's own renderers come before those of its
// children and the first one found supplies the tint.
void collectRenderers(engine::Transform& t, std::vector<engine::Ref<engine::MeshRenderer>>& out) {
    for (engine::MeshRenderer* r : t.gameObject().getComponents<engine::MeshRenderer>()) out.emplace_back(r);
    for (engine::Transform* child : t.children()) collectRenderers(*child, out);
}

}  // namespace

void MuzzleEffects::capture(engine::Transform* flash, engine::GameObject* lightObj) {
    flash_ = flash;
    renderers_.clear();
    if (flash) {
        collectRenderers(*flash, renderers_);
        flash->setLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    // Must come before setAlpha below, which writes tint_ back to every renderer. With no
    // renderers the previous tint_ stays.
    if (!renderers_.empty()) {
        tint_ = renderers_.front()->sharedMaterial()->getColor(engine::Material::kTintColor);
    }
    light_ = lightObj ? lightObj->getComponent<engine::Light>() : nullptr;
    // A light given explicitly wins; one under the flash is only the fallback.
    if (!light_ && flash) light_ = flash->gameObject().getComponentInChildren<engine::Light>(true);
    setAlpha(0.0f);
    visible_ = false;
    for (auto& r : renderers_) r->setEnabled(false);
    if (engine::Light* light = light_.get()) light->setEnabled(false);
}

void MuzzleEffects::setAlpha(float alpha) {
    alpha_ = alpha;
    for (auto& r : renderers_) {
        if (engine::MeshRenderer* renderer = r.get()) {
            renderer->material().setColor(engine::Material::kTintColor, {tint_.r, tint_.g, tint_.b, alpha});
        }
    }
}

void MuzzleEffects::show(engine::Color tint, float alpha, float turnDegrees) {
    if (!hasFlash()) return;
    tint_ = tint;
    // Uses the tint_ set just above, so the new colour and alpha reach the materials together,
    // before the renderers are enabled.
    setAlpha(alpha);
    if (engine::Transform* flash = flash_.get()) {
        flash->setLocalRotation(engine::math::angleAxis(turnDegrees, engine::kForward));
    }
    for (auto& r : renderers_) {
        if (r) r->setEnabled(true);
    }
    visible_ = true;
}

void MuzzleEffects::lightUp(float intensity, float now) {
    engine::Light* light = light_.get();
    if (!light) return;
    light->intensity = intensity;
    light->setEnabled(true);
    // The start of the delay that fade measures; lighting again during a fade restarts it.
    litAt_ = now;
}

bool MuzzleEffects::lightOn() const {
    const engine::Light* light = light_.get();
    return light && light->enabled();
}

void MuzzleEffects::fade(float reduction, float lightDelay, float lightReduction, float now, float dt) {
    if (visible_) {
        // Linear in time: at a reduction of 5 and a dt of 0.02, alpha drops by 0.1 a frame, so 0.5
        // goes to 0.4.
        const float next = alpha_ - reduction * dt;
        if (next > 0.0f) {
            setAlpha(next);
        } else {
            setAlpha(0.0f);
            visible_ = false;
            for (auto& r : renderers_) {
                if (r) r->setEnabled(false);
            }
        }
    }
    engine::Light* light = light_.get();
    // Tested apart from the flash, so the light can outlast it or go out sooner.
    if (!light || !light->enabled() || now - litAt_ < lightDelay) return;
    light->intensity -= lightReduction * dt;
    if (light->intensity <= 0.0f) {
        light->intensity = 0.0f;
        light->setEnabled(false);
    }
}

engine::Vec3 MuzzleEffects::smokePoint(const engine::Transform& camera, engine::Vec3 offset, bool sideOffset,
                                       float smokeForward, engine::Vec3 weaponLookDirection) {
    engine::Vec3 at = camera.position();
    // Sideways and upward offsets follow the camera, while offset.z below runs along the weapon's
    // own look direction.
    if (sideOffset) at += camera.right() * offset.x + camera.up() * offset.y;
    return at + camera.forward() * smokeForward + weaponLookDirection * offset.z;
}

void MuzzleEffects::puff(engine::ParticleSystem& smoke, engine::Vec3 at, float alpha) {
    smoke.transform().setPosition(at);
    // A negative alpha means the smoke keeps the tint it has.
    if (alpha >= 0.0f) {
        engine::Color c = smoke.material().getColor(engine::Material::kTintColor);
        c.a = alpha;
        smoke.material().setColor(engine::Material::kTintColor, c);
    }
    // A rate of 12.6 emits 13 particles; one that rounds to 0 still emits 1.
    smoke.emit(std::max(1, static_cast<int>(std::lround(smoke.emissionRate))));
}

}  // namespace game
