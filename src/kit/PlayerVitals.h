#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "kit/DamageReceiver.h"

namespace kit {

class PlayerMotor;
class SightZoom;
class WeaponRack;

// The player's health and the state the weapon and the cameras share about the player. Death only
// stops the damage: the game decides what a dead player means, so nothing here reloads the scene.
class PlayerVitals : public DamageReceiver {
public:
    ~PlayerVitals() override;

    // Raised after every damage taken, with the hit points left divided by 100.
    static inline engine::Event<void(float)> OnHit;

    float hitPoints = 100.0f;
    bool invulnerable = false;
    bool zoomed = false;
    bool restarting = false;
    engine::Ref<engine::GameObject> weaponCameraObj;
    engine::Ref<WeaponRack> weaponRack;
    engine::Ref<SightZoom> sightZoom;
    engine::Ref<PlayerMotor> motor;
    // Game time of the last damage taken, -1 before any.
    double lastHitTime = -1.0;

    bool isAlive() const { return hitPoints > 0.0f; }

    void ApplyDamage(float damage);
    void ApplyDamage(float damage, engine::GameObject* attacker, bool melee);
    void takeHit(const Hit& hit) override;
    // The zoom input, every frame: while it is held the player is zoomed, except while the gun reloads
    // (the reload drops the scope and it comes back afterwards). Letting go unzooms once; while the
    // input stays up the flag is left to others.
    void setZoomHold(bool held);

    static void reflect(engine::Reflection<PlayerVitals>& r);

private:
    bool zoomHeld_ = false;
};

}  // namespace kit
