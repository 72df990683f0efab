/*
 * Takes damage off the player and keeps his zoom flag in step with the zoom input. Both
 * ApplyDamage forms end in takeHit, which lowers the hit points, stamps the game time and only
 * then raises OnHit, so listeners see the finished state. The zoom half looks at the sight zoom's
 * reload flag through a reference that may be unset.
 */
#include "kit/PlayerVitals.h"

#include "engine/core/World.h"
#include "kit/PlayerMotor.h"
#include "kit/SightZoom.h"
#include "kit/WeaponRack.h"

#include <algorithm>

namespace kit {

PlayerVitals::~PlayerVitals() = default;

void PlayerVitals::ApplyDamage(float damage) {
    ApplyDamage(damage, nullptr, false);
}

// Who struck and how does not change what the player loses.
void PlayerVitals::ApplyDamage(float damage, engine::GameObject* /*attacker*/, bool /*melee*/) {
    takeHit(Hit{.amount = damage});
}

void PlayerVitals::takeHit(const Hit& hit) {
    if (invulnerable || !isAlive() || hit.amount <= 0.0f) return;
    // Clamped, so 20 points hit for 50 leave 0 and OnHit carries 0, not -0.3.
    hitPoints = std::max(0.0f, hitPoints - hit.amount);
    lastHitTime = world().clock().time();
    OnHit.raise(hitPoints / 100.0f);
}

void PlayerVitals::setZoomHold(bool held) {
    const SightZoom* zoom = sightZoom.get();
    if (held) {
        zoomed = isAlive() && !(zoom && zoom->reloading);
    } else if (zoomHeld_) {
        zoomed = false;
    }
    // Stored last, because the release branch above needs the previous call's value.
    zoomHeld_ = held;
}

void PlayerVitals::reflect(engine::Reflection<PlayerVitals>& r) {
    r.field("hitPoints", &PlayerVitals::hitPoints)
        .field("invulnerable", &PlayerVitals::invulnerable)
        .field("weaponCameraObj", &PlayerVitals::weaponCameraObj)
        .field("weaponRack", &PlayerVitals::weaponRack)
        .field("sightZoom", &PlayerVitals::sightZoom)
        .field("motor", &PlayerVitals::motor)
        .method("ApplyDamage", static_cast<void (PlayerVitals::*)(float)>(&PlayerVitals::ApplyDamage));
}

RIDGELINE_COMPONENT(PlayerVitals, "PlayerVitals");

}  // namespace kit
