#pragma once

namespace game {

class WeaponBehavior;

// The drawn gun's every-frame handling that is not firing: hiding, the sprint stance, fire-mode
// selection, voice pitches, the flashlight and the weapon's roll.
class WeaponHandling {
public:
    static void handleHiding(WeaponBehavior& w);
    // Leaving a sprint records the recovery time; while sprinting only a raised scope can shoot.
    static void handleSprintState(WeaponBehavior& w, float now);
    static void handleFireModeSelection(WeaponBehavior& w);
    static void followTimeScaleWithVoices(WeaponBehavior& w);
    static void handleFlashlight(WeaponBehavior& w);
    static void setFlashlight(WeaponBehavior& w, bool on);
    // After every frame: eases the roll back to its neutral angle and decays the kick roll.
    static void weaponRoll(WeaponBehavior& w);
};

}  // namespace game
