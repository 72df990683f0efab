/*
 * Fires an NPC's gun as a single ray per shot and hurts the player when the first thing struck
 * leads to a PlayerVitals through its parents. `awake` readies the audio source that `play` uses
 * for both the shot and the reload sound. `Fire` and `PlayReloadSound` can also be called by name
 * through reflection.
 */
#include "kit/NpcGunner.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "kit/PlayerVitals.h"

namespace kit {

void NpcGunner::awake() {
    auto* source = getComponent<engine::AudioSource>();
    // A source already on the object keeps its own settings; only one added here is configured.
    if (!source) {
        source = gameObject().addComponent<engine::AudioSource>();
        source->setPlayOnAwake(false);
        source->setSpatialBlend(1.0f);
    }
    voice_ = source;
}

void NpcGunner::Fire() {
    const engine::Transform* aimAt = target.get();
    if (!aimAt) return;
    const engine::Transform& from = muzzle ? *muzzle : transform();
    const engine::Vec3 origin = from.position();
    // The height runs along the target's own up axis, so the aim point tilts with the target.
    const engine::Vec3 toTarget = aimAt->position() + aimAt->up() * targetHeight - origin;
    const float distance = glm::length(toTarget);
    // Counted and heard before the range check: a shot at a target out of range still sounds, but
    // casts no ray.
    ++shotsFired;
    play(fireSnd);
    // The lower bound keeps the division below away from zero when the muzzle sits on the aim
    // point.
    if (distance <= 1e-4f || distance > range) return;
    // The ray runs the full range, not just to the target: at range 300 and a target 50 away, it
    // can strike something behind it.
    const auto hit =
        engine::Physics::raycast(origin, toTarget / distance, range, fireMask, engine::QueryTriggers::Ignore);
    if (!hit) return;
    engine::GameObject* struck = hit->object.get();
    if (!struck) return;
    if (auto* vitals = struck->getComponentInParent<PlayerVitals>())
        vitals->ApplyDamage(damage, &gameObject(), false);
}

void NpcGunner::PlayReloadSound() {
    play(reloadSnd);
}

void NpcGunner::play(const engine::AudioClipRef& clip) {
    if (engine::AudioSource* source = voice_.get(); source && !clip.empty())
        source->playOneShot(clip, fireVol);
}

void NpcGunner::reflect(engine::Reflection<NpcGunner>& r) {
    r.field("damage", &NpcGunner::damage)
        .field("range", &NpcGunner::range)
        .field("fireMask", &NpcGunner::fireMask)
        .field("muzzle", &NpcGunner::muzzle)
        .field("target", &NpcGunner::target)
        .field("targetHeight", &NpcGunner::targetHeight)
        .field("fireSnd", &NpcGunner::fireSnd)
        .field("reloadSnd", &NpcGunner::reloadSnd)
        .field("fireVol", &NpcGunner::fireVol)
        .method("Fire", &NpcGunner::Fire)
        .method("PlayReloadSound", &NpcGunner::PlayReloadSound);
}

RIDGELINE_COMPONENT(NpcGunner, "NpcGunner");

}  // namespace kit
