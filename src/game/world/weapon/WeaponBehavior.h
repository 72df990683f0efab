/*
 * Declares a gun as one component that holds its authored tuning, its live firing and reloading
 * state and its links to the player, camera and audio. The helpers muzzle_, shells_ and pose_ live
 * inside it by value, while WeaponHandling works on the gun from outside and reaches private state
 * through friendship. The events are static, so one subscription hears all guns, and only
 * BulletTimeEffect passes the gun along. Much of the state is public and written by more than one
 * class: canShoot, muzzleFlashReduction and the voices' pitch, for instance, are rewritten by
 * WeaponHandling, so a value set elsewhere may not last.
 */
#pragma once

#include "engine/audio/AudioClipRef.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"
#include "engine/physics/RaycastHit.h"
#include "game/world/weapon/MuzzleEffects.h"
#include "game/world/weapon/ShellEjection.h"
#include "game/world/weapon/WeaponPose.h"
#include "kit/RackWeapon.h"

#include <string>

namespace engine {
class Animation;
class AudioSource;
class CapsuleCollider;
class GameObject;
class Light;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace kit {
class HitEffects;
class PlayerMotor;
class PlayerVitals;
class SightZoom;
class WeaponRack;
}  // namespace kit

namespace game {

class CameraControl;
class InputControl;
class SmoothMouseLook;

// One of the player's guns. It turns the fire input into hit-scan shots on a fire clock that runs on
// the audio clock (so scheduled shot sounds line up with the shots), spends and reloads ammunition,
// resolves what each ray strikes and announces all of it through process-wide events.
class WeaponBehavior : public kit::RackWeapon {
public:
    // The shot offered to the bullet-time camera; true when it takes the shot over.
    using BulletTimeDelegate = bool(kit::HitEffects* weaponEffectsComponent, WeaponBehavior* weaponBehaviour,
                                    engine::RaycastHit hit, engine::GameObject* bullet, float damageAmt,
                                    engine::Vec3 directionArg, engine::Vec3 playerPos,
                                    engine::Transform* myTransform, bool isPlayer, bool isExplosion);

    static inline engine::Event<BulletTimeDelegate> BulletTimeEffect;
    // Clip size, then the rounds left in the clip.
    static inline engine::Event<void(int, int)> onBulletsUpdate;
    // True when a timed reload starts, false when it ends.
    static inline engine::Event<void(bool)> onReloadingWeapon;
    // Carries no argument, so a listener that needs to know which gun fired has to learn it some
    // other way; the same holds for OnFirstShotMissed.
    static inline engine::Event<void()> onFireOneShot;
    static inline engine::Event<void()> OnFirstShotMissed;
    // A hit that earns the level's shot banner, with its check (1 head, 2 body); the level counts it.
    static inline engine::Event<void(int)> OnShotCounted;

    static constexpr int kWaterLayer = 18;

    int weaponNumber = 0;
    // With nonReloadWeapon set, a count of zero or below makes WeaponHandling::handleHiding switch
    // weaponMesh off, and a later rise switches it on again.
    int ammo = 150;
    int bulletsLeft = 0;
    int bulletsPerClip = 30;
    // Compared with bulletsPerClip to choose the reload style. The defaults, 50 against 30, mean a
    // whole magazine; 1 against 8 means round by round. Equal values count as a magazine.
    int bulletsToReload = 50;
    int maxAmmo = 999;
    float range = 100.0f;
    // Seconds from one shot to the next, so a larger value fires slower: 0.097 is about 10.3 shots
    // a second. weaponRoll also uses it as the time for which a shot suppresses the block and
    // backstab tilt.
    float fireRate = 0.097f;
    // Above 1, the fire mode switch gives the gun the same muzzleFlashReduction in both modes.
    int projectileCount = 1;
    bool doReload = true;
    bool nonReloadWeapon = false;
    // Flipped by WeaponHandling::handleFireModeSelection, which needs fireModeSelectable and
    // canShoot set and no reload running.
    bool semiAuto = false;
    bool burstFire = false;
    int burstShots = 3;
    bool fireModeSelectable = false;
    float shotSpread = 0.0f;
    float shotSpreadAmt = 0.0f;
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float aimDirRecoilIncrease = 2.0f;
    int bulletsJustFired = 0;
    engine::LayerMask bulletMask;
    engine::LayerMask liquidMask;
    float reloadTime = 1.75f;
    float readyTime = 0.6f;
    float recoveryTimeAmt = 0.4f;
    float fireVol = 0.9f;
    double schedulingTime = 0.1;
    double firingPauseMinimumTime = 0.05;
    // A double, like the value readFireClock() returns. After ten hours a float clock moves in
    // steps of about 0.004 seconds, which is coarse beside a fireRate of 0.097.
    double nextFireTime = 0.0;
    double lastFireTime = 0.0;
    // Game time, not fire clock time: weaponRoll subtracts it from the game clock, so don't mix it
    // with nextFireTime or lastFireTime. Starting at -16 makes the last shot look long past, so
    // the stance tilt works from the first frame.
    float shootStartTime = -16.0f;
    // Recomputed on each pass of WeaponHandling::handleSprintState, so a value set elsewhere lasts
    // only until then. Climbing clears it, and so does sprinting unless the gun is zoomed, not
    // reloading and has no meleeSwingDelay.
    bool canShoot = true;
    engine::Vec3 direction{0.0f, 0.0f, 1.0f};
    engine::Vec3 weaponLookDirection{0.0f, 0.0f, 1.0f};
    engine::Vec3 lookDirection{0.0f, 0.0f, 1.0f};

    engine::Ref<engine::Transform> bulletSlowMotion;
    bool isBulletTime = false;
    int damage = 10;
    float damageAmt = 0.0f;
    int force = 200;
    int hitCount = 0;

    // Firing and reloading states.
    bool semiState = false;
    bool burstState = false;
    bool burstHold = false;
    int burstShotsFired = 0;
    bool shooting = false;
    bool cantFireState = false;
    bool waterFireState = false;
    bool emptyClickState = false;
    double oldTime = 0.0;
    bool fireOnRelease = false;
    bool doReleaseFire = false;
    bool meleeActive = false;
    // Any value above zero also changes handling: the gun cannot shoot while sprinting, sits lower
    // while climbing (-1.4 instead of -0.4) and rolls at a fixed speed of 0.2 when zoomed.
    float meleeSwingDelay = 0.0f;
    bool meleeIfNoAmmo = false;
    bool unarmed = false;
    // Cleared on each handleSprintState pass in which the player is not sprinting.
    bool sprintReloadState = false;
    bool fireableUnderwater = true;
    bool PistolSprintAnim = false;
    float startTime = -16.0f;
    float readyTimeAmt = 0.0f;
    // A point in time, not a length. handleSprintState stamps it on the one pass where a sprint
    // ends.
    float recoveryTime = -16.0f;
    float reloadStartTime = -16.0f;
    float reloadEndTime = -16.0f;
    float reloadLastStartTime = -16.0f;
    int bulletsReloaded = 0;
    int bulletsNeeded = 0;
    // Base pitch of the fire voices. followTimeScaleWithVoices multiplies it by the time scale and
    // overwrites the sources' pitch, so change the pitch here and not on a source.
    float firePitch = 1.0f;

    // Animation speeds.
    bool useWeaponKick = true;
    float fireAnimSpeed = 1.0f;
    float fireAnimFadeSpeed = 0.35f;
    float reloadAnimSpeed = 1.15f;
    float shellRldAnimSpeed = 0.7f;
    float readyAnimSpeed = 1.0f;
    bool useTracers = true;
    bool spawnShell = false;

    // Recoil kick and view climb.
    float kickUp = 7.0f;
    float kickSide = 2.0f;
    float kickRoll = 15.0f;
    // Also the rate, per second, at which weaponRoll brings randZkick back to zero: at 20, a kick
    // of 5 is gone in a quarter of a second.
    float kickRollAmt = 20.0f;
    bool useViewClimb = false;
    float viewClimbUp = 1.0f;
    float viewClimbSide = 1.0f;
    float viewClimbRight = 0.75f;
    float viewKickIncrease = 1.75f;
    float randZkick = 0.0f;

    // Muzzle flash, light and smoke.
    engine::Ref<engine::Transform> muzzleFlash;
    // The authored value holds until the player first switches fire mode; after that it is 2.0 for
    // several projectiles, 3.5 for semi-automatic or 6.5 for automatic fire.
    float muzzleFlashReduction = 6.5f;
    engine::Color muzzleFlashColor{1, 1, 1, 0};
    engine::Ref<engine::GameObject> muzzleLightObj;
    float muzzleLightDelay = 0.1f;
    float muzzleLightReduction = 100.0f;
    bool useMuzzleSmoke = true;
    engine::Ref<engine::ParticleSystem> muzzleSmokeParticles;
    engine::Vec3 muzzleSmokeOffset{0.0f};
    float muzzleSmokeAlpha = 0.25f;
    engine::Ref<engine::Transform> shotOrigin;
    engine::Vec3 origin{0.0f};
    float shotOriginDist = 0.5f;
    float smokeForward = 0.15f;
    bool useBarrelSmoke = true;
    int barrelSmokeShots = 0;
    engine::Ref<engine::ParticleSystem> barrelSmokeParticles;
    engine::Vec3 barrelSmokeOffset{0.0f};
    float barrelSmokeDuration = 0.35f;
    bool barrelSmokeActive = false;

    // Shells: copies of shellObject, the gun's inactive template.
    engine::Ref<engine::GameObject> shellObject;
    int shellRBPoolIndex = 0;
    engine::Ref<engine::Transform> shellEjectPosition;
    engine::Ref<engine::Transform> shellEjectPositionZoom;
    engine::Vec3 shellScale{1.0f};
    float shellEjectDelay = 0.0f;
    float shellForce = 0.2f;
    float shellUp = 0.75f;
    float shellSide = 1.0f;
    float shellForward = 0.1f;
    float shellRotateUp = 0.25f;
    float shellRotateSide = 0.25f;
    float shellDuration = 5.0f;

    engine::Vec3 tracerOffset{0.0f};
    float tracerDist = 0.0f;
    float tracerSwimDist = 0.0f;
    float tracerDistTp = 0.0f;

    // Roll and gun angles.
    bool doWeaponRoll = true;
    // Share of the remaining angle to the neutral roll that goes into weaponRoll's drive. A zoomed
    // gun with a meleeSwingDelay uses 0.2 instead.
    float rollSmoothSpeed = 0.15f;
    // Multiplies SightZoom's side value. While zoomed this sway is left out, unless the player is
    // blocking.
    float rollSwayAmt = 30.0f;
    float zoomRollBob = 6.0f;
    float walkRollBob = 1.5f;
    float sprintRollBob = 3.5f;
    // Multiplies the smoothed strafe and is subtracted, so a full strafe of 1 adds -0.5 to the
    // roll drive.
    float strafeRoll = 0.5f;
    float blockRoll = 30.0f;
    float backstabRoll = 30.0f;
    // Tilts the gun to blockRoll and keeps sway and strafe roll active even when zoomed. If
    // backstabState is set as well, backstabRoll decides the tilt.
    bool blockState = false;
    bool backstabState = false;
    engine::Vec3 gunAnglesTarget{0.0f};
    // The smoothed roll in degrees. weaponRoll builds each value from the one before, so a write
    // from outside becomes the next starting angle.
    float rollRot = 0.0f;
    // Read unsmoothed by weaponRoll, which keeps its own eased copy in smoothedStrafe_.
    float horizontal = 0.0f;
    float vertical = 0.0f;

    // Flashlight.
    bool useLight = false;
    engine::Ref<engine::Transform> lightBaseObj;
    bool flipLightFacing = false;
    bool useZoomSwitch = false;
    // Change it through WeaponHandling::setFlashlight, which keeps the cone mesh and both lights
    // in step with it.
    bool lightOn = false;
    engine::Ref<engine::GameObject> lightConeMesh;
    engine::Ref<engine::Light> spot;
    engine::Ref<engine::Light> point;

    // Collaborators; the ones left unset are found on the first frame and whenever the gun is drawn.
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Transform> mainCamTransform;
    engine::Ref<engine::GameObject> weaponMesh;
    engine::Ref<engine::Animation> AnimationComponent;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::Animation> WeaponAnimationComponent;
    engine::Ref<engine::Animation> CameraAnimationComponent;
    engine::Ref<kit::PlayerVitals> FPSPlayerComponent;
    engine::Ref<kit::PlayerMotor> FPSWalkerComponent;
    engine::Ref<kit::SightZoom> SightZoomComponent;
    engine::Ref<kit::WeaponRack> PlayerWeaponsComponent;
    engine::Ref<kit::HitEffects> WeaponEffectsComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<SmoothMouseLook> MouseLookComponent;

    // Voices, taken from the audio sources on weaponObj: 0 fire, 1 other, 0 and 2 alternate automatic fire.
    engine::Ref<engine::AudioSource> firefx;
    // May be the same source as firefx; it then follows the fire pitch instead of the plain time
    // scale.
    engine::Ref<engine::AudioSource> otherfx;
    engine::Ref<engine::AudioSource> autoFireAsource1;
    engine::Ref<engine::AudioSource> autoFireAsource2;
    engine::Ref<engine::AudioSource> curAutofireAsource;
    engine::AudioClipRef fireSnd;
    engine::AudioClipRef reloadSnd;
    engine::AudioClipRef reloadLastSnd;
    engine::AudioClipRef noammoSnd;
    engine::AudioClipRef readySnd;

    void start() override;
    void update() override;
    void lateUpdate() override;

    void InitializeWeapon() override;
    // handleHiding calls this on each pass while the motor's hideWeapon is set, so it has to bear
    // repeated calls.
    void CancelWeaponPull() override;

    void Fire();
    void HitObject(const engine::RaycastHit& hit, engine::Vec3 directionArg, bool isSecondCast);
    engine::Vec3 SprayDirection();
    bool CheckForReload();
    void PlayerAltAutoFireSources(double playTime);

    // Rounds are loaded one pass of bulletsToReload at a time, not by magazine.
    bool loadsRoundByRound() const { return bulletsToReload < bulletsPerClip; }
    bool isReloading() const { return reloading_; }
    // The fire clock ran on game time since the audio clock was seen stalled.
    bool audioDisabled() const { return audioDisabled_; }
    const MuzzleEffects& muzzleEffects() const { return muzzle_; }
    const ShellEjection& shellEjection() const { return shells_; }
    const WeaponPose& weaponPose() const { return pose_; }

    static void reflect(engine::Reflection<WeaponBehavior>& r);

private:
    engine::Sequence FireOneShot();
    engine::Sequence Reload();
    engine::Sequence WeaponKick();
    engine::Sequence MuzzFlash();
    engine::Sequence SpawnShell();
    engine::Sequence BarrelSmoke();

    void playSprintAnimation();
    void refreshShotOrigin();
    bool zoomed() const;
    bool thirdPersonView() const;
    // While true, weaponRoll returns early: the roll freezes where it is and randZkick stops
    // decaying.
    bool deadZoneAiming() const;
    void playClick();

    void findCollaborators();
    void takeVoices();
    void refreshLookDirection();
    bool playerAlive() const;
    // Compared with sprintStateOn_ in handleSprintState to catch the end of a sprint, so a
    // flickering answer would restart the recovery time again and again.
    bool sprinting() const;
    bool weaponHidden() const;
    bool rackSwitching() const;
    bool readyTimePassed(float now) const;
    bool fireHeld() const;

    void handleFireInput(float now);
    void handleEmptyClick();
    void handleManualReload(float now);
    void handleAutomaticReload(float now);
    void handleReloadInterrupt(float now);
    void startReload();
    void interruptReload(float now);
    void transferMagazine();
    bool reloadInterlock(float now) const;
    double readFireClock();
    void playFireSound();
    void spendRound();
    void castShotRay();
    // The struck ray, and below a water surface the ray that goes on.
    void resolveRayHit(const engine::RaycastHit& hit, engine::Vec3 directionArg);
    void forgetPartialReload();
    void stopReload();
    // Listeners rely on a true being followed by a false. WeaponBehaviourExtention hides the scope
    // on true and restores it on false, so a missing false leaves it hidden until the slider
    // moves.
    void announceReloading(bool startOrEnd);

    void setReloading(bool reloading);
    void playWeaponAnimation(const std::string& name, float speed, float fade);
    void playCameraAnimation(const std::string& name, float speed, float fade);
    void clearOtherVoice();
    bool sprintAnimationPast(float fraction) const;
    friend class HitResolution;
    // WeaponHandling uses reloading_, sprintStateOn_, smoothedStrafe_, rollVelocity_ and private
    // helpers such as zoomed() and playClick(), so renaming or retyping them reaches into that
    // class.
    friend class WeaponHandling;

    bool reloading_ = false;
    bool reloadAnnounced_ = false;
    bool audioDisabled_ = false;
    bool wasSprinting_ = false;
    bool sprintAnimForward_ = false;
    // The sprint answer from the previous handleSprintState pass, kept to detect the change.
    bool sprintStateOn_ = false;
    // Starts far below any real clock reading, so it cannot be mistaken for an earlier sample.
    double lastClockSample_ = -1.0e9;
    float smoothedStrafe_ = 0.0f;
    // Working velocity of smoothDampAngle. It must survive between frames, or each frame would
    // ease in from rest.
    float rollVelocity_ = 0.0f;
    MuzzleEffects muzzle_;
    ShellEjection shells_;
    WeaponPose pose_;
};

}  // namespace game
