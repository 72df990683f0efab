#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class SmoothMouseLook;

// One shot's recoil: how hard the view is kicked up, sideways and rolled for the stance the player is
// in, the kick itself on the camera, and the climb it adds to the look's recoil offsets.
class RecoilKick {
public:
    struct Settings {
        float kickUp = 7.0f;
        float kickSide = 2.0f;
        float kickRoll = 15.0f;
        bool useViewClimb = false;
        float viewClimbUp = 1.0f;
        float viewClimbSide = 1.0f;
        float viewClimbRight = 0.75f;
        float viewKickIncrease = 1.75f;
        bool useRecoilIncrease = false;
        int shotsBeforeRecoil = 4;
    };
    struct Stance {
        bool zoomed = false;
        bool prone = false;
        bool melee = false;
        bool crouched = false;
        bool moving = false;
        bool dzAiming = false;
        int bulletsJustFired = 0;
    };
    // Degrees; `roll` is 0 while dead-zone aiming.
    struct Kick {
        float up = 0.0f;
        float side = 0.0f;
        float roll = 0.0f;
    };

    // The kick of one shot, drawn at random within the stance's bounds.
    static Kick draw(const Settings& s, const Stance& stance);
    // Moves the camera's local rotation a tenth of the way towards its angles less (up, side, 0).
    static void kickCamera(engine::Transform& camera, const Kick& kick);
    static void climbView(SmoothMouseLook& look, const Settings& s, const Stance& stance, const Kick& kick);
    // Through the scope the breathing sway drives the camera, so the kick moves the whole look rig; it
    // eases back to the aim on its own.
    static void kickScope(SmoothMouseLook& look, const Kick& kick);
    // The stance multiplier of the up and side kick.
    static float stanceFactor(const Stance& stance);
};

}  // namespace game
