/*
 * Runs one gun of the player's rack, from trigger to ejected shell. Each update reads the input,
 * lets a running reload be cut short, starts reloads and then calls Fire, which goes through its
 * gates and the firing schedule before it commits a shot. The shot plays out in named sequences
 * for the rays, kick, flash and shell, while Reload is a sequence of its own that moves rounds
 * from ammo to bulletsLeft. These sequences share reloading_, shootStartTime and bulletsJustFired
 * with the per-frame code, so the order of calls in update matters. lateUpdate poses the mesh
 * last.
 */
#include "game/world/weapon/WeaponBehavior.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/look/CameraControl.h"
#include "game/world/look/InputControl.h"
#include "game/world/look/SmoothMouseLook.h"
#include "game/world/weapon/HitResolution.h"
#include "game/world/weapon/RecoilKick.h"
#include "game/world/weapon/WeaponHandling.h"
#include "kit/HitEffects.h"
#include "kit/PlayerMotor.h"
#include "kit/PlayerVitals.h"
#include "kit/SightZoom.h"
#include "kit/WeaponRack.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// No reload may start this soon after the level loads: the rack draws the gun then.
constexpr double kLevelStartGuard = 2.0;
// Fire held this long after a shot keeps the shooting flag.
constexpr float kShootingHold = 0.2f;
// The audio clock is sampled at most this often while fire is up, to tell a stalled one.
constexpr double kClockSampleInterval = 2.0;
constexpr float kReloadFade = 0.35f;
constexpr float kSprintInput = 0.75f;
constexpr float kMuzzleLight = 8.0f;
// Counts against barrelSmokeDuration, because BarrelSmoke measures its end from before this wait:
// a duration of 2 leaves 1.55 seconds of smoke.
constexpr float kBarrelSmokeWait = 0.45f;
// Fire held this long after a shot hides the barrel smoke behind the next shot's flash.
constexpr float kBarrelSmokeShotGap = 0.1f;
constexpr float kSprintFade = 0.35f;

// Clips a gun or camera does not carry are simply not played: asking the player for them would log.
engine::AnimationState* clipState(engine::Animation* anim, const std::string& name) {
    // A null player counts as one without clips, so callers can pass a component link that was
    // never filled.
    if (!anim) return nullptr;
    for (const auto& s : anim->states()) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

// A clip played backwards keeps its place so that it runs back from where it is.
void playClip(engine::Animation* anim, const std::string& name, float speed, float fade) {
    engine::AnimationState* s = clipState(anim, name);
    if (!s) return;
    s->speed = speed;
    if (speed >= 0.0f) anim->rewind(name);
    anim->crossFade(name, fade);
}

}  // namespace

// Brings loaded values into range, then captures the mesh and muzzle state that later frames work
// from. findCollaborators has to come first, since the clip speeds below are set through animation
// links it fills.
void WeaponBehavior::start() {
    findCollaborators();
    // The inner max keeps the upper bound from dropping below 0, as std::clamp needs its bounds in
    // order: a bulletsPerClip of -1 gives the range 0 to 0, and 40 rounds in a clip of 30 become
    // 30.
    bulletsLeft = std::clamp(bulletsLeft, 0, std::max(bulletsPerClip, 0));
    if (meleeActive) bulletsLeft = bulletsPerClip;
    ammo = std::clamp(ammo, 0, std::max(maxAmmo, 0));
    bulletsToReload = std::clamp(bulletsToReload, 0, std::max(bulletsPerClip, 0));
    // Used for the second ray, cast below a water surface. It is a copy made here, so changing
    // bulletMask later does not by itself change it.
    liquidMask = bulletMask.without(kWaterLayer);
    // One second before time 0, so the tests of now - shootStartTime against fireRate see a rested
    // gun: at time 0 with a fireRate of 0.1 the difference is already 1.
    shootStartTime = -1.0f;
    // Fire adds this to recoveryTime and refuses shots until the sum has passed: 0.2 seconds for
    // guns with the pistol sprint, 0.4 for the rest.
    recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
    if (engine::Animation* anim = WeaponAnimationComponent.get()) {
        auto setSpeed = [anim](const char* clip, float speed) {
            if (auto* s = clipState(anim, clip)) s->speed = speed;
        };
        setSpeed("Fire", fireAnimSpeed);
        setSpeed("Ready", readyAnimSpeed);
        setSpeed("Reload", reloadAnimSpeed);
        if (loadsRoundByRound()) setSpeed("Neutral", 1.5f);
    }
    // Both sprint clips start out set to run backwards, towards the raised gun;
    // playSprintAnimation sets the speed anew whenever the gun is lowered or raised.
    for (const char* clip : {"RifleSprinting", "PistolSprinting"}) {
        if (auto* s = clipState(AnimationComponent.get(), clip)) s->speed = -1.5f;
    }
    // Captured before the angles are reset and before any lateUpdate applies roll and drop.
    pose_.capture(weaponMesh.get());
    pose_.resetAngles(transform(), gunAnglesTarget);
    muzzle_.capture(muzzleFlash.get(), muzzleLightObj.get());
    // Tested in this order, so a semi-automatic gun with 8 projectiles gets 2.0 and not 3.5, while
    // a single-projectile automatic gets 6.5. update passes the value to muzzle_.fade.
    muzzleFlashReduction = projectileCount > 1 ? 2.0f : semiAuto ? 3.5f : 6.5f;
    // The linked shell is the model that SpawnShell passes on for ejection, so it is not shown
    // itself.
    if (engine::GameObject* shell = shellObject.get()) shell->setActive(false);
    refreshShotOrigin();
}

// Fills only links that are still empty, so those already set win and both start and
// InitializeWeapon can call it. Order matters: the vitals lead to the player object, motor, input,
// rack and sight, the player object leads to the capsule, and the mesh leads to its animation.
void WeaponBehavior::findCollaborators() {
    myTransform.setIfEmpty(&transform());
    FPSPlayerComponent.setIfEmpty(gameObject().getComponentInParent<kit::PlayerVitals>(true));
    if (kit::PlayerVitals* vitals = FPSPlayerComponent.get()) {
        playerObj.setIfEmpty(&vitals->gameObject());
        FPSWalkerComponent.setIfEmpty(vitals->getComponent<kit::PlayerMotor>());
        InputComponent.setIfEmpty(vitals->getComponent<InputControl>());
        PlayerWeaponsComponent.setIfEmpty(vitals->weaponRack.get());
        SightZoomComponent.setIfEmpty(vitals->sightZoom.get());
    }
    // Fallback for a gun without vitals, or whose vitals have no rack.
    PlayerWeaponsComponent.setIfEmpty(gameObject().getComponentInParent<kit::WeaponRack>(true));
    // With no main camera these four links stay as they are; castShotRay casts nothing while
    // mainCamTransform is empty.
    if (engine::Camera* cam = engine::Camera::main(world())) {
        mainCamTransform.setIfEmpty(&cam->transform());
        CameraAnimationComponent.setIfEmpty(cam->getComponent<engine::Animation>());
        CameraControlComponent.setIfEmpty(cam->getComponent<CameraControl>());
        MouseLookComponent.setIfEmpty(cam->gameObject().getComponentInParent<SmoothMouseLook>(true));
    }
    WeaponEffectsComponent.setIfEmpty(getComponent<kit::HitEffects>());
    AnimationComponent.setIfEmpty(getComponent<engine::Animation>());
    if (engine::GameObject* player = playerObj.get()) {
        capsule.setIfEmpty(player->getComponent<engine::CapsuleCollider>());
    }
    if (engine::GameObject* mesh = weaponMesh.get()) {
        WeaponAnimationComponent.setIfEmpty(mesh->getComponent<engine::Animation>());
    }
    takeVoices();
}

// Assigns voices by the order of the audio sources on the object: the first fires, the second
// plays reloads and clicks, the third alternates with the first at normal game speed. With only
// two sources both alternating voices are the first one; with none the links are null, which the
// code that plays sounds checks for.
void WeaponBehavior::takeVoices() {
    engine::GameObject* voicesObj = weaponObj ? weaponObj.get() : &gameObject();
    auto sources = voicesObj->getComponents<engine::AudioSource>();
    auto at = [&sources](std::size_t i) { return i < sources.size() ? sources[i] : nullptr; };
    firefx = at(0);
    otherfx = at(1);
    autoFireAsource1 = at(0);
    autoFireAsource2 = at(2) ? at(2) : at(0);
    // Kept if already set, so calling this again when the gun is drawn does not disturb the
    // alternation.
    if (!curAutofireAsource) curAutofireAsource = autoFireAsource1.get();
}

// Prepares the gun when the rack brings it out. The first part runs on every call; the draw
// itself, with its sound, animation and firing delay, is left out for an unarmed slot, an empty
// non-reloading gun, the first 2 seconds of a level, or when the rack is not switching.
void WeaponBehavior::InitializeWeapon() {
    findCollaborators();
    if (engine::AudioSource* fire = firefx.get()) fire->setSpatialBlend(0.0f);
    // Done before the early return, so a release shot left pending from before does not go off
    // once the gun is out again.
    CancelWeaponPull();
    // Overrides any loaded value: a pause longer than one fireRate then makes Fire restart its
    // schedule from the current clock.
    firingPauseMinimumTime = fireRate;
    WeaponHandling::handleHiding(*this);
    WeaponHandling::setFlashlight(*this, lightOn);
    const double sinceLoad = world().clock().timeSinceSceneLoad();
    const bool empty = nonReloadWeapon && ammo <= 0;
    if (unarmed || empty || sinceLoad <= kLevelStartGuard || !rackSwitching()) return;
    // stopReload ends the sequence and tells the listeners, but the flag and its copy in the sight
    // are cleared by setReloading, so both calls are needed.
    stopReload();
    setReloading(false);
    startTime = static_cast<float>(world().clock().time());
    pose_.resetAngles(transform(), gunAnglesTarget);
    if (fireOnRelease || loadsRoundByRound()) {
        for (const char* clip : {"Ready", "Fire"}) {
            if (auto* s = clipState(WeaponAnimationComponent.get(), clip)) s->setNormalizedTime(1.0f);
        }
    }
    // Together with startTime this holds back firing and automatic reloads: drawn at 12.0 with a
    // readyTime of 0.6, the gun answers after 12.6.
    readyTimeAmt = readyTime;
    if (engine::AudioSource* other = otherfx.get(); other && !readySnd.empty()) {
        other->setVolume(1.0f);
        other->playOneShot(readySnd);
    }
    playWeaponAnimation("Ready", readyAnimSpeed, kReloadFade);
}

// A gun with no vitals linked counts as held by a living player, so it still updates and fires.
bool WeaponBehavior::playerAlive() const {
    const kit::PlayerVitals* vitals = FPSPlayerComponent.get();
    return !vitals || vitals->isAlive();
}

// Needs real movement input as well as the motor's sprint flag, so holding sprint while standing
// still does not end a reload.
bool WeaponBehavior::sprinting() const {
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    if (!motor || !motor->sprintActive || motor->sprintCancelled) return false;
    return std::abs(motor->inputX) > kSprintInput || std::abs(motor->inputY) > kSprintInput;
}

bool WeaponBehavior::weaponHidden() const {
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    return motor && motor->hideWeapon;
}

bool WeaponBehavior::rackSwitching() const {
    const kit::WeaponRack* rack = PlayerWeaponsComponent.get();
    return rack && rack->switching;
}

bool WeaponBehavior::readyTimePassed(float now) const {
    return startTime + readyTimeAmt < now;
}

// Without an input component the trigger counts as up.
bool WeaponBehavior::fireHeld() const {
    const InputControl* input = InputComponent.get();
    return input && input->fireHold;
}

// Aims from the camera at a point 20 units ahead of the gun's parent, or of the gun when it has no
// parent. With the parent 0.2 to the right of the camera and facing the same way, the result leans
// right by 0.2 over 20. The previous direction is kept when there is no camera or the two points
// coincide.
void WeaponBehavior::refreshLookDirection() {
    const engine::Transform* cam = mainCamTransform.get();
    const engine::Transform* aim = transform().parent() ? transform().parent() : &transform();
    if (!cam) return;
    const engine::Vec3 target = aim->position() + aim->forward() * 20.0f;
    const engine::Vec3 d = target - cam->position();
    if (glm::length(d) > 1e-6f) weaponLookDirection = glm::normalize(d);
}

// Drops the pending release shot, which handleFireInput would otherwise turn into a call to Fire.
void WeaponBehavior::CancelWeaponPull() {
    doReleaseFire = false;
}

// The order carries meaning. A reload is interrupted before firing is handled, so a press that
// cuts a round-by-round reload can shoot in the same frame, and the muzzle fades before firing, so
// a new flash is not dimmed by the update that starts it.
void WeaponBehavior::update() {
    const engine::Clock& clock = world().clock();
    // Nothing below runs while time stands still, including the release handling, so the trigger
    // state is as it was when time resumes.
    if (clock.timeScale() <= 0.0f || clock.deltaTime() <= 0.0f) return;
    const float now = static_cast<float>(clock.time());
    const float dt = clock.deltaTime();
    if (const kit::PlayerMotor* motor = FPSWalkerComponent.get()) {
        horizontal = motor->inputX;
        vertical = motor->inputY;
    }
    refreshLookDirection();
    WeaponHandling::handleHiding(*this);
    refreshShotOrigin();
    // Runs even for a dead player or an unarmed slot, so shells already thrown out still time out.
    shells_.expire(now, shellDuration);
    if (!unarmed && playerAlive()) {
        handleReloadInterrupt(now);
        handleAutomaticReload(now);
        WeaponHandling::handleSprintState(*this, now);
        handleEmptyClick();
        WeaponHandling::handleFireModeSelection(*this);
        playSprintAnimation();
    }
    WeaponHandling::followTimeScaleWithVoices(*this);
    if (!thirdPersonView())
        muzzle_.fade(muzzleFlashReduction, muzzleLightDelay, muzzleLightReduction, now, dt);
    if (!unarmed && playerAlive()) {
        handleManualReload(now);
        handleFireInput(now);
    } else if (!playerAlive()) {
        // Cuts off a Fire clip still playing when the player dies; the enabled test avoids calling
        // stop on every later frame.
        if (auto* s = clipState(WeaponAnimationComponent.get(), "Fire"); s && s->enabled) {
            WeaponAnimationComponent->stop("Fire");
        }
    }
    pose_.easeAngles(transform(), gunAnglesTarget, dt);
    WeaponHandling::handleFlashlight(*this);
}

// Turns the trigger into calls to Fire. It only decides when to ask; Fire applies the rate, ammo
// and state checks, so asking on every frame while the trigger is down is how automatic fire
// works.
void WeaponBehavior::handleFireInput(float now) {
    const bool held = fireHeld();
    const bool runs =
        (held && !fireOnRelease && !meleeActive) || (fireOnRelease && doReleaseFire && !waterFireState);
    // A normal gun shoots while the trigger is down, a fireOnRelease gun when doReleaseFire is
    // set. Fire clears that flag only when it commits a shot, so a refused release shot is tried
    // again on the next update.
    if (runs) {
        if (semiAuto) {
            if (!semiState) Fire();
            // Set even if Fire refused, so each press makes one attempt and the trigger must come
            // up before the next.
            semiState = true;
        } else if (!burstFire) {
            Fire();
        } else if (!burstState && !burstHold) {
            burstState = true;
            // Stays set while the trigger is held, so one press gives one burst. With burstShots
            // of 3 and no shots counted yet it becomes true here.
            burstHold = burstShotsFired < burstShots;
        }
    } else {
        semiState = false;
        burstHold = false;
    }

    // Stands outside the trigger test, so a burst runs to its end after the trigger is let go.
    // Fire is asked on every frame, but spendRound counts only rounds that were spent: with
    // burstShots of 3, the burst ends after the third.
    if (burstState) {
        // Lowering the gun, reloading, switching or drawing drops the burst and its count, so the
        // next press starts a whole one.
        if (!canShoot || reloading_ || rackSwitching() || sprintAnimationPast(0.35f) ||
            !readyTimePassed(now)) {
            burstState = false;
            burstShotsFired = 0;
        } else {
            if (burstShotsFired < burstShots) Fire();
            if (burstShotsFired >= burstShots) {
                burstState = false;
                burstShotsFired = 0;
            }
        }
    }

    if (now - shootStartTime > kShootingHold) shooting = false;
    // The count feeds spread and recoil growth, so a string of shots is forgotten only after a
    // real pause: with a fireRate of 0.1, more than 0.3 seconds.
    if (now - shootStartTime > fireRate + kShootingHold) bulletsJustFired = 0;

    if (!held) {
        // Both water flags are rearmed once the trigger is up, which gives one dead click per
        // press under water.
        cantFireState = true;
        waterFireState = false;
        const double real = world().clock().realTime();
        if (real - lastClockSample_ >= kClockSampleInterval) {
            lastClockSample_ = real;
            // Sampled while the trigger is up, so a running audio clock has moved on by a later
            // shot; readFireClock takes an unchanged value to mean it stands still.
            oldTime = world().clock().audioTime();
        }
    }
}

// Gives one click per press, as emptyClickState holds until the trigger is up. Both the clip and
// the reserve must be empty, since rounds in reserve can still be loaded, and a gun that falls
// back to melee stays silent.
void WeaponBehavior::handleEmptyClick() {
    if (!fireHeld()) {
        emptyClickState = false;
        return;
    }
    if (emptyClickState || bulletsLeft > 0 || ammo > 0 || meleeIfNoAmmo) return;
    emptyClickState = true;
    shooting = false;
    if (engine::AudioSource* other = otherfx.get(); other && !noammoSnd.empty())
        other->playOneShot(noammoSnd);
}

// Says whether a reload blocks firing. A magazine gun is blocked for the whole reload; a
// round-by-round gun may shoot once it holds two loads and reloadTime has passed since the last
// one went in, so with one round per load it needs 2 in the gun.
bool WeaponBehavior::reloadInterlock(float now) const {
    // The sequence is asked as well, because Reload can clear reloading_ for a round-by-round gun
    // while it is still running.
    if (!reloading_ && !isSequenceRunning("Reload")) return false;
    if (!loadsRoundByRound()) return true;
    const bool enoughLoaded = bulletsLeft >= 2 * bulletsToReload;
    return !(enoughLoaded && now - reloadEndTime >= reloadTime);
}

// Times shots on the audio clock, so that their sounds can be scheduled on it. If that clock still
// shows the value sampled earlier it is taken as stalled, and game time is used from then on.
double WeaponBehavior::readFireClock() {
    const engine::Clock& clock = world().clock();
    if (!audioDisabled_) {
        const double audio = clock.audioTime();
        if (audio != oldTime) return audio;
        audioDisabled_ = true;
        // These held audio times, which mean nothing on the game clock; left alone, a large value
        // could block firing until game time caught up.
        lastFireTime = 0.0;
        nextFireTime = 0.0;
    }
    return clock.time();
}

// Tries one shot and commits it only past the last return. Up to there a call changes nothing but
// the underwater click flags and the firing schedule, so a refused call can simply be repeated on
// the next frame.
void WeaponBehavior::Fire() {
    if (!meleeActive) {
        // A gun that reloads draws on its clip, any other directly on ammo; melee skips both
        // checks and the semi-automatic latch.
        if (bulletsLeft <= 0 && doReload) return;
        if (!doReload && ammo <= 0) return;
        if (semiAuto && semiState) return;
    }
    if (const CameraControl* cam = CameraControlComponent.get(); cam && cam->rotating) return;
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    if (motor && motor->swimming && !fireableUnderwater) {
        // One click per press. waterFireState also keeps handleFireInput from carrying out a
        // release shot until the trigger has come up.
        if (cantFireState) {
            if (engine::AudioSource* other = otherfx.get(); other && !noammoSnd.empty()) {
                other->playOneShot(noammoSnd, 1.0f);
            }
            cantFireState = false;
            waterFireState = true;
        }
        return;
    }
    const float now = static_cast<float>(world().clock().time());
    if (reloadInterlock(now)) return;
    // A pending release shot or a melee blow goes through even while canShoot is off or the rack
    // is switching.
    if (!((canShoot && !rackSwitching()) || doReleaseFire || meleeActive)) return;
    if (recoveryTime + recoveryTimeAmt >= now) return;
    if (!readyTimePassed(now)) return;

    const double clock = readFireClock();
    // A shot may be booked up to a fifth of an interval early. With a fireRate and pause limit of
    // 0.1, a schedulingTime of 0.05 and the last shot at 10.0, a call at 10.07 is refused, while
    // one at 10.09 books its sound for 10.1 and the next shot for 10.2.
    if (clock < lastFireTime + 0.8 * fireRate) return;
    // After a pause the schedule restarts from now. Otherwise nextFireTime would lie in the past,
    // and the gun would rush through the intervals it had missed.
    if (clock > lastFireTime + firingPauseMinimumTime) nextFireTime = clock;
    const float timeScale = world().clock().timeScale();
    // In slow motion the interval has to pass in game time as well, since the fire clock may be
    // the audio clock.
    if (timeScale < 1.0f && now - shootStartTime < fireRate) return;
    if (clock <= nextFireTime - schedulingTime) return;

    firePitch = engine::Random::range(0.96f, 1.0f);
    playFireSound();
    // Stepping from the booked time and not from the current one keeps the rate even when frames
    // are uneven.
    lastFireTime = nextFireTime;
    nextFireTime += fireRate;

    restartSequence("FireOneShot", FireOneShot());
    // Only a round-by-round gun can still be reloading here, as reloadInterlock holds back the
    // others; the shot ends that reload.
    stopReload();
    setReloading(false);
    clearOtherVoice();
    if (loadsRoundByRound()) forgetPartialReload();

    if (!meleeActive) {
        ++bulletsJustFired;
        if (!thirdPersonView()) restartSequence("MuzzFlash", MuzzFlash());
        if (spawnShell) startSequence("SpawnShell", SpawnShell());
    }

    shootStartTime = now;
    shooting = true;
    doReleaseFire = false;
}

// At normal speed the sound is scheduled through the alternating voices. At any other speed it
// plays at once with its pitch scaled, so a firePitch of 0.98 at half speed becomes 0.49.
void WeaponBehavior::playFireSound() {
    if (fireSnd.empty()) return;
    if (world().clock().timeScale() == 1.0f) {
        // On game time the scheduled moment belongs to another clock: play it now instead.
        PlayerAltAutoFireSources(audioDisabled_ ? world().clock().audioTime() : nextFireTime);
        return;
    }
    if (engine::AudioSource* fire = firefx.get()) {
        fire->setPitch(firePitch * world().clock().timeScale());
        fire->playOneShot(fireSnd, fireVol);
    }
    engine::log::debug("Yes");
}

// Takes turns between two voices, so booking the next shot need not reuse the source that may
// still be sounding the last one. With a single source the turn comes back to it.
void WeaponBehavior::PlayerAltAutoFireSources(double playTime) {
    engine::AudioSource* voice = curAutofireAsource ? curAutofireAsource.get() : autoFireAsource1.get();
    if (!voice) return;
    for (auto* v : {autoFireAsource1.get(), autoFireAsource2.get()}) {
        if (v) v->setClip(fireSnd);
    }
    voice->setVolume(fireVol);
    voice->setPitch(firePitch * world().clock().timeScale());
    voice->playScheduled(playTime);
    engine::AudioSource* next =
        voice == autoFireAsource1.get() ? autoFireAsource2.get() : autoFireAsource1.get();
    curAutofireAsource = next ? next : voice;
}

// Carries out a committed shot: waits for a melee swing, spends a round, then casts the rays. One
// round is spent however many projectiles fly, and each projectile draws its own spread in
// castShotRay.
engine::Sequence WeaponBehavior::FireOneShot() {
    onFireOneShot.raise();
    hitCount = 0;
    // The rays are cast after this wait, so a blow lands where the player is looking when the
    // swing arrives.
    if (meleeActive && meleeSwingDelay > 0.0f) co_await engine::waitSeconds(meleeSwingDelay);
    if (useWeaponKick) playWeaponAnimation("Fire", fireAnimSpeed, fireAnimFadeSpeed);
    spendRound();
    for (int i = 0; i < std::max(projectileCount, 1); ++i) castShotRay();
    // Kicked after the rays: this shot goes where the player aimed, whatever hangs off the camera.
    if (useWeaponKick) restartSequence("WeaponKick", WeaponKick());
}

// Takes the round from the clip, or from ammo for a gun that does not reload. The burst count
// rises here and not in handleFireInput, because a call to Fire may be refused.
void WeaponBehavior::spendRound() {
    if (doReload) {
        bulletsLeft -= 1;
        onBulletsUpdate.raise(bulletsPerClip, bulletsLeft);
    } else {
        ammo -= 1;
    }
    if (burstState) ++burstShotsFired;
}

// Casts one projectile. The first ray finds what the camera points at and turns it into a
// direction from the chest; the second is the shot itself, from the chest in third person and from
// the camera otherwise.
void WeaponBehavior::castShotRay() {
    direction = SprayDirection();
    const engine::Transform* cam = mainCamTransform.get();
    const engine::GameObject* player = playerObj.get();
    if (!cam) return;
    const engine::Vec3 camPos = cam->position();
    const engine::Vec3 camFwd = cam->forward();
    const engine::Vec3 chest =
        player ? player->transform().position() + player->transform().up() * 0.8f : camPos;

    // The ray starts ahead of the camera by its distance to the chest, so with the camera 3 units
    // behind the player it skips the player and what stands between. aimDir adds two vectors of
    // about unit length when gun and camera face the same way, so the fallback point on a miss
    // lies near 40 units out, not 20.
    const engine::Vec3 aimDir = camFwd + direction;
    const engine::Vec3 aimOrigin = camPos + camFwd * glm::length(camPos - chest);
    const auto aimHit = engine::Physics::raycast(aimOrigin, aimDir, range, bulletMask);
    const engine::Vec3 aimPoint = aimHit ? aimHit->point : camPos + aimDir * 20.0f;
    // A zero vector has no direction to normalize, so the last one is kept when the aim point
    // falls on the chest.
    if (glm::length(aimPoint - chest) > 1e-6f) lookDirection = glm::normalize(aimPoint - chest);

    const CameraControl* camControl = CameraControlComponent.get();
    const bool thirdPerson = camControl && camControl->thirdPersonActive;
    const bool dzAiming = MouseLookComponent && MouseLookComponent->dzAiming;
    std::optional<engine::RaycastHit> hit;
    engine::Vec3 directionArg;
    if (thirdPerson) {
        hit = engine::Physics::raycast(chest, lookDirection, range, bulletMask);
        directionArg = lookDirection;
    } else {
        // With dzAiming the ray itself follows this sum of the gun's and the spread's directions;
        // otherwise the ray uses direction alone and the sum only goes to the hit handling.
        directionArg = weaponLookDirection + direction;
        hit = dzAiming ? engine::Physics::raycast(camPos, directionArg, range, bulletMask)
                       : engine::Physics::raycast(camPos, direction, range, bulletMask);
    }
    if (hit) resolveRayHit(*hit, directionArg);
    if (useTracers) {
        if (kit::HitEffects* fx = WeaponEffectsComponent.get())
            fx->tracer(camPos, direction, hit ? hit->distance : range, 0.0f);
    }
}

// Handles the hit and, on something tagged Water, looks beyond it. The second ray uses liquidMask,
// which leaves out the water layer, so a surface on that layer cannot stop it again.
void WeaponBehavior::resolveRayHit(const engine::RaycastHit& hit, engine::Vec3 directionArg) {
    HitObject(hit, directionArg, false);
    const engine::GameObject* struck = hit.object.get();
    if (!struck || !struck->compareTag("Water")) return;
    if (auto below = engine::Physics::raycast(hit.point, direction, range, liquidMask)) {
        HitObject(*below, directionArg, true);
    } else if (struck->layer() == kWaterLayer) {
        // Reached when the shot struck the water layer and found nothing beneath it within range.
        OnFirstShotMissed.raise();
    }
}

void WeaponBehavior::HitObject(const engine::RaycastHit& hit, engine::Vec3 directionArg, bool isSecondCast) {
    HitResolution::resolve(*this, hit, directionArg, isSecondCast);
}

// Builds the shot direction in the gun's space and turns it into world space. With a shotSpread of
// 3, a selectable semi-automatic gives 1.5 from the hip and 0.6 zoomed, other guns 3 and 1;
// crouching takes a quarter off, so 0.6 becomes 0.45.
engine::Vec3 WeaponBehavior::SprayDirection() {
    const kit::PlayerVitals* vitals = FPSPlayerComponent.get();
    const bool selectableSemi = fireModeSelectable && semiAuto;
    float base = 0.0f;
    if (vitals && vitals->zoomed && meleeSwingDelay == 0.0f) {
        base = selectableSemi ? shotSpread / 5.0f : shotSpread / 3.0f;
    } else {
        base = selectableSemi ? shotSpread * 0.5f : shotSpread;
    }
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    shotSpreadAmt = base * (motor && motor->crouched ? 0.75f : 1.0f);
    float growth = 1.0f;
    if (useRecoilIncrease) {
        // Growth sets in once the string passes shotsBeforeRecoil. With that at 4 and
        // aimDirRecoilIncrease at 2, a bulletsJustFired of 6 gives 3 to the power 0.6, about 1.93,
        // against a flat 1.2 before; a larger aimDirRecoilIncrease flattens the curve.
        growth = bulletsJustFired > shotsBeforeRecoil
                     ? std::pow(static_cast<float>(bulletsJustFired - shotsBeforeRecoil + 1),
                                1.2f / aimDirRecoilIncrease)
                     : 1.2f;
    }
    const float r1 = engine::Random::range(0.0f, 1.0f);
    const float r2 = engine::Random::range(0.0f, 1.0f);
    // Each random number from 0 to 1 becomes a factor from 1 to -1. As the forward part is 1, the
    // offset is the tangent of the angle: 0.1 sideways is about 5.7 degrees.
    const engine::Vec3 local{growth * shotSpreadAmt * (1.0f - 2.0f * r1),
                             growth * shotSpreadAmt * (1.0f - 2.0f * r2), 1.0f};
    const engine::Transform* t = myTransform ? myTransform.get() : &transform();
    return t->transformDirection(local);
}

// Starts a reload on request, unless one is running, no round can be moved, the last shot is no
// older than fireRate or the trigger is down.
void WeaponBehavior::handleManualReload(float now) {
    const InputControl* input = InputComponent.get();
    if (!input || !input->reloadPress || reloading_ || ammo <= 0 || !doReload ||
        bulletsLeft >= bulletsPerClip)
        return;
    if (now - shootStartTime <= fireRate || input->fireHold) return;
    // While this is set, interruptReload does not credit a half-finished magazine.
    sprintReloadState = true;
    startReload();
}

// Reloads an empty clip by itself once the last shot has had its fireRate. Reload repeats some of
// these checks, because it can also be started on request and, round by round, looks again on each
// pass.
void WeaponBehavior::handleAutomaticReload(float now) {
    if (bulletsLeft >= 1 || now - shootStartTime <= fireRate || !canShoot || !doReload || ammo <= 0) return;
    if (reloading_ || rackSwitching() || weaponHidden() || !readyTimePassed(now)) return;
    startReload();
    engine::Animation* anim = WeaponAnimationComponent.get();
    if (auto* s = loadsRoundByRound() ? nullptr : clipState(anim, "Reload")) s->speed = reloadAnimSpeed;
    if (auto* s = clipState(anim, "Ready")) s->speed = readyAnimSpeed;
}

// Applies the conditions of a manual reload for callers other than the reload key. True means a
// reload was started; Reload may still end at once, for example while sprinting.
bool WeaponBehavior::CheckForReload() {
    const float now = static_cast<float>(world().clock().time());
    if (reloading_ || ammo <= 0 || !doReload || bulletsLeft >= bulletsPerClip) return false;
    if (now - shootStartTime <= fireRate || fireHeld()) return false;
    sprintReloadState = true;
    startReload();
    return true;
}

void WeaponBehavior::startReload() {
    restartSequence("Reload", Reload());
}

// Moves rounds from ammo into the gun in one of two ways. A magazine gun waits reloadTime once and
// then takes all it can; a round-by-round gun goes round the loop, loading at once on the first
// pass and after a wait of reloadTime on each later one.
engine::Sequence WeaponBehavior::Reload() {
    bool firstPass = true;
    while (true) {
        // Asked again on every pass, so hiding the gun, sprinting or running out of ammo ends a
        // round-by-round reload between two loads.
        if (meleeActive || weaponHidden() || world().clock().timeSinceSceneLoad() <= kLevelStartGuard)
            co_return;
        if (sprinting() || ammo <= 0) {
            onBulletsUpdate.raise(bulletsPerClip, bulletsLeft);
            co_return;
        }
        if (kit::PlayerVitals* vitals = FPSPlayerComponent.get()) vitals->zoomed = false;
        const float now = static_cast<float>(world().clock().time());

        if (!loadsRoundByRound()) {
            if (engine::AudioSource* other = otherfx.get(); other && !reloadSnd.empty()) {
                other->setClip(reloadSnd);
                other->setVolume(1.0f);
                other->play();
            }
            // The pistol setting is tested first and wins over the number; weapons 5, 6 and 7 then
            // share one clip and the rest take the last.
            const char* camClip = PistolSprintAnim                         ? "CameraReloadPistol"
                                  : weaponNumber >= 5 && weaponNumber <= 7 ? "CameraReloadAK47"
                                                                           : "CameraReloadMP5";
            playCameraAnimation(camClip, 1.0f, kReloadFade);
            playWeaponAnimation("Reload", reloadAnimSpeed, kReloadFade);
            setReloading(true);
            reloadStartTime = now;
            burstState = false;
            burstShotsFired = 0;
            announceReloading(true);
            // No rounds have moved yet. If the sequence is stopped during this wait, stopReload
            // sends the missing end notice, and interruptReload decides whether the magazine still
            // counts.
            co_await engine::waitSeconds(reloadTime);
            // Listeners get the end notice while the counts are still the old ones; the new ones
            // follow with onBulletsUpdate.
            announceReloading(false);
            transferMagazine();
            onBulletsUpdate.raise(bulletsPerClip, bulletsLeft);
            co_return;
        }

        // The first pass announces nothing and does not wait, so its load goes in straight away;
        // each later wait comes before the load it belongs to.
        if (firstPass) {
            setReloading(true);
            reloadStartTime = now;
            burstState = false;
            burstShotsFired = 0;
        } else {
            announceReloading(true);
            co_await engine::waitSeconds(reloadTime);
            announceReloading(false);
        }
        firstPass = false;

        const int room = bulletsPerClip - bulletsLeft;
        // The load is cut to the room and the reserve: with bulletsToReload 2, room for 1 and 5 in
        // reserve, 1 round moves.
        const int moved = std::min({bulletsToReload, std::max(room, 0), ammo});
        // A pass that can load nothing ends the reload; otherwise a gun set to load 0 rounds never stops.
        if (room <= 0 || moved <= 0) {
            setReloading(false);
            bulletsReloaded = 0;
            co_return;
        }
        bulletsLeft += moved;
        ammo -= moved;
        bulletsReloaded += bulletsToReload;

        const int roomLeft = bulletsPerClip - bulletsLeft;
        // Rounded up, so that a part load counts as a pass: room for 3 with 2 per pass gives (3 +
        // 2 - 1) / 2 = 2.
        const int passesLeft = bulletsToReload > 0 ? (roomLeft + bulletsToReload - 1) / bulletsToReload : 0;
        const bool last = !(passesLeft > 1 && ammo > 0);
        const engine::AudioClipRef& clip = last ? reloadLastSnd : reloadSnd;
        if (engine::AudioSource* other = otherfx.get(); other && !clip.empty()) {
            other->setClip(clip);
            other->setVolume(1.0f);
            // Varied by up to 5 percent so repeated loads do not sound alike, and scaled with game
            // speed.
            other->setPitch(engine::Random::range(0.95f, 1.0f) * world().clock().timeScale());
            other->play();
        }
        if (last) {
            setReloading(false);
            reloadLastStartTime = static_cast<float>(world().clock().time());
        }
        playWeaponAnimation("Reload", last ? 1.0f : shellRldAnimSpeed, kReloadFade);
        playCameraAnimation("CameraReloadSingle", 1.0f, kReloadFade);
        // reloadInterlock counts from here before it lets a shot break into the reload.
        reloadEndTime = static_cast<float>(world().clock().time());
        onBulletsUpdate.raise(bulletsPerClip, bulletsLeft);
    }
}

// Rounds still in the gun are kept. With a clip of 30 holding 12, bulletsNeeded is 18: a reserve
// of 10 ends as 22 loaded and 0 left, a reserve of 50 as 30 loaded and 32 left.
void WeaponBehavior::transferMagazine() {
    bulletsNeeded = bulletsPerClip - bulletsLeft;
    setReloading(false);
    if (ammo < bulletsNeeded) {
        bulletsLeft += ammo;
        ammo = 0;
    } else {
        ammo -= bulletsNeeded;
        bulletsLeft = bulletsPerClip;
    }
}

// Cuts the running reload when a sprint begins, when the gun is hidden, or when fire is held on a
// round-by-round gun that has two loads in it.
void WeaponBehavior::handleReloadInterrupt(float now) {
    const bool sprintNow = sprinting();
    const bool sprintStarted = sprintNow && !wasSprinting_;
    // Updated before the early return, so a sprint already under way when a reload starts is not
    // taken for a new one.
    wasSprinting_ = sprintNow;
    if (!isSequenceRunning("Reload")) return;
    const bool fireCuts = loadsRoundByRound() && fireHeld() && bulletsLeft >= 2 * bulletsToReload;
    if (sprintStarted || fireCuts || weaponHidden()) interruptReload(now);
}

// Stops the reload and settles its state. A magazine reload past its half is completed at once
// unless sprintReloadState is set: with a reloadTime of 2, a cut at 1.2 seconds fills the clip
// from the reserve, a cut at 0.8 does not.
void WeaponBehavior::interruptReload(float now) {
    stopReload();
    setReloading(false);
    for (const char* clip :
         {"CameraReloadMP5", "CameraReloadAK47", "CameraReloadPistol", "CameraReloadSingle"}) {
        // All four clips are moved to their end, because which one the reload had started is not
        // recorded.
        if (auto* s = clipState(CameraAnimationComponent.get(), clip)) s->setNormalizedTime(1.0f);
    }
    if (!loadsRoundByRound() && now - reloadStartTime > reloadTime * 0.5f && !sprintReloadState) {
        transferMagazine();
        onBulletsUpdate.raise(bulletsPerClip, bulletsLeft);
        sprintReloadState = true;
        // The reload sound and the gun's clip are left to play out, as the magazine did go in.
        return;
    }
    clearOtherVoice();
    if (loadsRoundByRound()) {
        forgetPartialReload();
        playWeaponAnimation("Neutral", 1.5f, kReloadFade);
    } else {
        // The negative speed makes playClip skip its rewind, so the gun runs back from where the
        // reload had got to, at one and a half times the speed.
        playWeaponAnimation("Reload", reloadAnimSpeed * -1.5f, kReloadFade);
    }
}

// A reload stopped halfway still tells its listeners it is over, or the scope would wait for it forever.
void WeaponBehavior::stopReload() {
    stopSequence("Reload");
    if (reloadAnnounced_) announceReloading(false);
}

// Keeps the flag in step with the last notice, so stopReload sends an end only after a start. It
// is written before the event, so a listener that calls stopReload on hearing an end does not
// cause a second one.
void WeaponBehavior::announceReloading(bool startOrEnd) {
    reloadAnnounced_ = startOrEnd;
    onReloadingWeapon.raise(startOrEnd);
}

// Sets the reload times far enough back for limits counted from them to have run out: with
// reloadEndTime at -16, reloadInterlock sees at least 16 seconds gone by.
void WeaponBehavior::forgetPartialReload() {
    bulletsReloaded = 0;
    reloadStartTime = -16.0f;
    reloadEndTime = -16.0f;
    reloadLastStartTime = -16.0f;
}

// Change reloading_ only through here, since the sight holds its own copy of the flag and would
// fall out of step.
void WeaponBehavior::setReloading(bool reloading) {
    reloading_ = reloading;
    if (kit::SightZoom* zoom = SightZoomComponent.get()) zoom->reloading = reloading;
}

// Takes the reload clip off the shared voice; clicks and the ready sound are handed to playOneShot
// directly and do not depend on it.
void WeaponBehavior::clearOtherVoice() {
    if (engine::AudioSource* other = otherfx.get()) other->setClip(engine::AudioClipRef());
}

// False when the clip is missing or not running, so a gun without it does not have its burst
// dropped on this account.
bool WeaponBehavior::sprintAnimationPast(float fraction) const {
    const engine::AnimationState* s = clipState(getComponent<engine::Animation>(), "RifleSprinting");
    return s && s->enabled && s->normalizedTime() > fraction;
}

void WeaponBehavior::playWeaponAnimation(const std::string& name, float speed, float fade) {
    playClip(WeaponAnimationComponent.get(), name, speed, fade);
}

void WeaponBehavior::playCameraAnimation(const std::string& name, float speed, float fade) {
    playClip(CameraAnimationComponent.get(), name, speed, fade);
}

// Without vitals the gun counts as not zoomed.
bool WeaponBehavior::zoomed() const {
    const kit::PlayerVitals* vitals = FPSPlayerComponent.get();
    return vitals && vitals->zoomed;
}

bool WeaponBehavior::thirdPersonView() const {
    const CameraControl* cam = CameraControlComponent.get();
    return cam && cam->thirdPersonActive;
}

bool WeaponBehavior::deadZoneAiming() const {
    const SmoothMouseLook* look = MouseLookComponent.get();
    return look && look->dzAiming;
}

void WeaponBehavior::playClick() {
    if (engine::AudioSource* other = otherfx.get(); other && !noammoSnd.empty())
        other->playOneShot(noammoSnd);
}

// Acts only when the gun changes between raised and lowered, so the cross-fade is not restarted on
// every frame. Lowering needs canShoot to be off as well as a sprint, and does not happen while
// crouched or hidden.
void WeaponBehavior::playSprintAnimation() {
    engine::Animation* anim = AnimationComponent.get();
    const char* clip = PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
    engine::AnimationState* s = clipState(anim, clip);
    if (!s) return;
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    const bool lowered = sprinting() && !canShoot && !weaponHidden() && !(motor && motor->crouched);
    const float rate = PistolSprintAnim ? 4.0f : 2.0f;
    if (lowered == sprintAnimForward_) return;
    sprintAnimForward_ = lowered;
    s->speed = lowered ? rate : -rate;
    // Pulls the clip time back into range before the direction turns: from -0.5 at a rate of 2,
    // the gun would otherwise take a quarter of a second to reach the start of the clip.
    s->setTime(lowered ? std::max(s->time(), 0.0f) : std::min(s->time(), 1.0f));
    anim->crossFade(clip, kSprintFade);
}

// A linked shotOrigin wins; otherwise the point lies shotOriginDist behind the muzzle. With
// neither, the last origin stays.
void WeaponBehavior::refreshShotOrigin() {
    if (const engine::Transform* t = shotOrigin.get()) {
        origin = t->position();
    } else if (const engine::Transform* flash = muzzleFlash.get()) {
        origin = flash->position() - flash->forward() * shotOriginDist;
    }
}

// The roll runs after the animation system has posed the mesh for this frame.
void WeaponBehavior::lateUpdate() {
    WeaponHandling::weaponRoll(*this);
    // A landing dip is a negative jumpAmt: the gun sinks by it.
    pose_.setDrop(SightZoomComponent ? -SightZoomComponent->jumpAmt : 0.0f);
    const engine::Vec3 pivot = muzzleFlash ? muzzleFlash->position() : origin;
    // randZkick is the share left by the last WeaponKick. Drop and roll must both be set before
    // apply uses them.
    pose_.setRoll(rollRot + randZkick);
    pose_.apply(pivot);
}

// One draw supplies every part of the kick, so the camera, the view climb, the scope and the gun's
// roll agree with each other. Third person gets none.
engine::Sequence WeaponBehavior::WeaponKick() {
    if (thirdPersonView()) co_return;
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    RecoilKick::Settings settings{
        kickUp,        kickSide,       kickRoll,         useViewClimb,      viewClimbUp,
        viewClimbSide, viewClimbRight, viewKickIncrease, useRecoilIncrease, shotsBeforeRecoil};
    RecoilKick::Stance stance{zoomed(),
                              motor && motor->prone,
                              meleeSwingDelay > 0.0f,
                              motor && motor->crouched,
                              motor && motor->moving,
                              deadZoneAiming(),
                              bulletsJustFired};
    const RecoilKick::Kick kick = RecoilKick::draw(settings, stance);
    // lateUpdate adds this to the mesh's roll: a drawn roll of 2 gives 3. Under dzAiming the value
    // is left as it was.
    if (!stance.dzAiming) randZkick = 1.5f * kick.roll;
    if (engine::Transform* cam = mainCamTransform.get()) RecoilKick::kickCamera(*cam, kick);
    if (SmoothMouseLook* look = MouseLookComponent.get()) {
        RecoilKick::climbView(*look, settings, stance, kick);
        if (stance.zoomed) RecoilKick::kickScope(*look, kick);
    }
    co_return;
}

// A gun without a flash gets no smoke either, since this returns first. Under water the light and
// the smoke puff are left out, but the flash itself is still shown.
engine::Sequence WeaponBehavior::MuzzFlash() {
    if (!muzzle_.hasFlash()) co_return;
    const float now = static_cast<float>(world().clock().time());
    const kit::PlayerMotor* motor = FPSWalkerComponent.get();
    const bool underwater = motor && motor->swimming;
    const engine::Transform* cam = mainCamTransform.get();
    if (!underwater) {
        muzzle_.lightUp(kMuzzleLight, now);
        if (engine::ParticleSystem* smoke = muzzleSmokeParticles.get(); smoke && useMuzzleSmoke && cam) {
            MuzzleEffects::puff(*smoke,
                                MuzzleEffects::smokePoint(*cam, muzzleSmokeOffset, !zoomed(), smokeForward,
                                                          weaponLookDirection),
                                muzzleSmokeAlpha);
        }
    }
    if (useBarrelSmoke && barrelSmokeParticles && bulletsJustFired >= barrelSmokeShots &&
        !barrelSmokeActive) {
        // BarrelSmoke outlasts the shot, so this flag keeps later shots from starting a second
        // one; it falls when that sequence reaches its end.
        barrelSmokeActive = true;
        startSequence("BarrelSmoke", BarrelSmoke());
    }
    // The two random values keep rapid shots from showing the same flash again and again.
    muzzle_.show(engine::Color{1, 1, 1, 1}, engine::Random::range(0.4f, 0.5f),
                 engine::Random::range(0.0f, 360.0f));
    co_return;
}

// Trails smoke from the barrel after a string of shots, moving it anew each frame until the
// duration runs out, the player sprints or the gun turns to melee.
engine::Sequence WeaponBehavior::BarrelSmoke() {
    const double started = world().clock().time();
    co_await engine::waitSeconds(kBarrelSmokeWait);
    engine::ParticleSystem* smoke = barrelSmokeParticles.get();
    while (smoke && world().clock().time() - started < barrelSmokeDuration && !meleeActive && !sprinting()) {
        const float now = static_cast<float>(world().clock().time());
        // With the trigger held, smoke shows only when more than 0.1 seconds have passed since the
        // last shot, so a gun firing every 0.08 seconds shows none until it pauses or reloads.
        const bool show = !fireHeld() || reloading_ || now - shootStartTime > kBarrelSmokeShotGap;
        const engine::Transform* cam = mainCamTransform.get();
        if (show && cam && world().clock().timeScale() > 0.0f) {
            const bool atEye = zoomed() && !deadZoneAiming();
            smoke->transform().setPosition(atEye ? cam->position()
                                                 : MuzzleEffects::smokePoint(*cam, barrelSmokeOffset, true,
                                                                             smokeForward,
                                                                             weaponLookDirection));
            if (!smoke->isEmitting()) smoke->play();
        } else if (smoke->isEmitting()) {
            smoke->stop();
        }
        co_await engine::nextFrame();
    }
    if (smoke) smoke->stop();
    barrelSmokeActive = false;
}

// The eject point is chosen after the delay, so zooming in meanwhile counts. The throw is not
// normalized: its length times shellForce sets the strength, which the random factors vary from
// shell to shell.
engine::Sequence WeaponBehavior::SpawnShell() {
    if (shellEjectDelay > 0.0f) co_await engine::waitSeconds(shellEjectDelay);
    const bool zoomEject = zoomed() && !deadZoneAiming() && shellEjectPositionZoom;
    const engine::Transform* eject = zoomEject ? shellEjectPositionZoom.get() : shellEjectPosition.get();
    if (!eject) co_return;
    const engine::Vec3 local{shellSide * engine::Random::range(0.7f, 1.1f),
                             shellUp * engine::Random::range(0.6f, 1.1f),
                             shellForward * engine::Random::range(0.4f, 0.6f)};
    const engine::Transform* t = myTransform ? myTransform.get() : &transform();
    shells_.eject(world(), shellObject.get(), eject->position(), eject->rotation(), shellScale,
                  t->transformDirection(local) * shellForce, capsule.get(), world().clock().time());
}

// The strings stand apart from the C++ names, so renaming a member need not change its string.
// Values set through these fields are not final: start clamps ammo, bulletsLeft and
// bulletsToReload, and InitializeWeapon sets firingPauseMinimumTime to fireRate.
void WeaponBehavior::reflect(engine::Reflection<WeaponBehavior>& r) {
    r.base<kit::RackWeapon>()
        .field("weaponNumber", &WeaponBehavior::weaponNumber)
        .field("ammo", &WeaponBehavior::ammo)
        .field("bulletsLeft", &WeaponBehavior::bulletsLeft)
        .field("bulletsPerClip", &WeaponBehavior::bulletsPerClip)
        .field("bulletsToReload", &WeaponBehavior::bulletsToReload)
        .field("maxAmmo", &WeaponBehavior::maxAmmo)
        .field("range", &WeaponBehavior::range)
        .field("fireRate", &WeaponBehavior::fireRate)
        .field("projectileCount", &WeaponBehavior::projectileCount)
        .field("doReload", &WeaponBehavior::doReload)
        .field("nonReloadWeapon", &WeaponBehavior::nonReloadWeapon)
        .field("semiAuto", &WeaponBehavior::semiAuto)
        .field("burstFire", &WeaponBehavior::burstFire)
        .field("burstShots", &WeaponBehavior::burstShots)
        .field("fireModeSelectable", &WeaponBehavior::fireModeSelectable)
        .field("shotSpread", &WeaponBehavior::shotSpread)
        .field("useRecoilIncrease", &WeaponBehavior::useRecoilIncrease)
        .field("shotsBeforeRecoil", &WeaponBehavior::shotsBeforeRecoil)
        .field("aimDirRecoilIncrease", &WeaponBehavior::aimDirRecoilIncrease)
        .field("bulletMask", &WeaponBehavior::bulletMask)
        .field("reloadTime", &WeaponBehavior::reloadTime)
        .field("readyTime", &WeaponBehavior::readyTime)
        .field("fireVol", &WeaponBehavior::fireVol)
        .field("schedulingTime", &WeaponBehavior::schedulingTime)
        .field("firingPauseMinimumTime", &WeaponBehavior::firingPauseMinimumTime)
        .field("canShoot", &WeaponBehavior::canShoot)
        .field("bulletSlowMotion", &WeaponBehavior::bulletSlowMotion)
        .field("damage", &WeaponBehavior::damage)
        .field("force", &WeaponBehavior::force)
        .field("fireOnRelease", &WeaponBehavior::fireOnRelease)
        .field("meleeSwingDelay", &WeaponBehavior::meleeSwingDelay)
        .field("meleeIfNoAmmo", &WeaponBehavior::meleeIfNoAmmo)
        .field("unarmed", &WeaponBehavior::unarmed)
        .field("fireableUnderwater", &WeaponBehavior::fireableUnderwater)
        .field("PistolSprintAnim", &WeaponBehavior::PistolSprintAnim)
        .field("useWeaponKick", &WeaponBehavior::useWeaponKick)
        .field("fireAnimSpeed", &WeaponBehavior::fireAnimSpeed)
        .field("fireAnimFadeSpeed", &WeaponBehavior::fireAnimFadeSpeed)
        .field("reloadAnimSpeed", &WeaponBehavior::reloadAnimSpeed)
        .field("shellRldAnimSpeed", &WeaponBehavior::shellRldAnimSpeed)
        .field("readyAnimSpeed", &WeaponBehavior::readyAnimSpeed)
        .field("useTracers", &WeaponBehavior::useTracers)
        .field("spawnShell", &WeaponBehavior::spawnShell)
        .field("playerObj", &WeaponBehavior::playerObj)
        .field("weaponObj", &WeaponBehavior::weaponObj)
        .field("mainCamTransform", &WeaponBehavior::mainCamTransform)
        .field("weaponMesh", &WeaponBehavior::weaponMesh)
        .field("FPSPlayerComponent", &WeaponBehavior::FPSPlayerComponent)
        .field("PlayerWeaponsComponent", &WeaponBehavior::PlayerWeaponsComponent)
        .field("WeaponEffectsComponent", &WeaponBehavior::WeaponEffectsComponent)
        .field("fireSnd", &WeaponBehavior::fireSnd)
        .field("reloadSnd", &WeaponBehavior::reloadSnd)
        .field("reloadLastSnd", &WeaponBehavior::reloadLastSnd)
        .field("noammoSnd", &WeaponBehavior::noammoSnd)
        .field("readySnd", &WeaponBehavior::readySnd)
        .field("kickUp", &WeaponBehavior::kickUp)
        .field("kickSide", &WeaponBehavior::kickSide)
        .field("kickRoll", &WeaponBehavior::kickRoll)
        .field("kickRollAmt", &WeaponBehavior::kickRollAmt)
        .field("useViewClimb", &WeaponBehavior::useViewClimb)
        .field("viewClimbUp", &WeaponBehavior::viewClimbUp)
        .field("viewClimbSide", &WeaponBehavior::viewClimbSide)
        .field("viewClimbRight", &WeaponBehavior::viewClimbRight)
        .field("viewKickIncrease", &WeaponBehavior::viewKickIncrease)
        .field("muzzleFlash", &WeaponBehavior::muzzleFlash)
        .field("muzzleFlashColor", &WeaponBehavior::muzzleFlashColor)
        .field("muzzleLightObj", &WeaponBehavior::muzzleLightObj)
        .field("muzzleLightDelay", &WeaponBehavior::muzzleLightDelay)
        .field("muzzleLightReduction", &WeaponBehavior::muzzleLightReduction)
        .field("useMuzzleSmoke", &WeaponBehavior::useMuzzleSmoke)
        .field("muzzleSmokeParticles", &WeaponBehavior::muzzleSmokeParticles)
        .field("muzzleSmokeOffset", &WeaponBehavior::muzzleSmokeOffset)
        .field("muzzleSmokeAlpha", &WeaponBehavior::muzzleSmokeAlpha)
        .field("shotOrigin", &WeaponBehavior::shotOrigin)
        .field("shotOriginDist", &WeaponBehavior::shotOriginDist)
        .field("smokeForward", &WeaponBehavior::smokeForward)
        .field("useBarrelSmoke", &WeaponBehavior::useBarrelSmoke)
        .field("barrelSmokeShots", &WeaponBehavior::barrelSmokeShots)
        .field("barrelSmokeParticles", &WeaponBehavior::barrelSmokeParticles)
        .field("barrelSmokeOffset", &WeaponBehavior::barrelSmokeOffset)
        .field("barrelSmokeDuration", &WeaponBehavior::barrelSmokeDuration)
        .field("shellObject", &WeaponBehavior::shellObject)
        .field("shellRBPoolIndex", &WeaponBehavior::shellRBPoolIndex)
        .field("shellEjectPosition", &WeaponBehavior::shellEjectPosition)
        .field("shellEjectPositionZoom", &WeaponBehavior::shellEjectPositionZoom)
        .field("shellScale", &WeaponBehavior::shellScale)
        .field("shellEjectDelay", &WeaponBehavior::shellEjectDelay)
        .field("shellForce", &WeaponBehavior::shellForce)
        .field("shellUp", &WeaponBehavior::shellUp)
        .field("shellSide", &WeaponBehavior::shellSide)
        .field("shellForward", &WeaponBehavior::shellForward)
        .field("shellRotateUp", &WeaponBehavior::shellRotateUp)
        .field("shellRotateSide", &WeaponBehavior::shellRotateSide)
        .field("shellDuration", &WeaponBehavior::shellDuration)
        .field("tracerOffset", &WeaponBehavior::tracerOffset)
        .field("tracerDist", &WeaponBehavior::tracerDist)
        .field("tracerSwimDist", &WeaponBehavior::tracerSwimDist)
        .field("tracerDistTp", &WeaponBehavior::tracerDistTp)
        .field("doWeaponRoll", &WeaponBehavior::doWeaponRoll)
        .field("rollSmoothSpeed", &WeaponBehavior::rollSmoothSpeed)
        .field("rollSwayAmt", &WeaponBehavior::rollSwayAmt)
        .field("zoomRollBob", &WeaponBehavior::zoomRollBob)
        .field("walkRollBob", &WeaponBehavior::walkRollBob)
        .field("sprintRollBob", &WeaponBehavior::sprintRollBob)
        .field("strafeRoll", &WeaponBehavior::strafeRoll)
        .field("blockRoll", &WeaponBehavior::blockRoll)
        .field("backstabRoll", &WeaponBehavior::backstabRoll)
        .field("gunAnglesTarget", &WeaponBehavior::gunAnglesTarget)
        .field("useLight", &WeaponBehavior::useLight)
        .field("lightBaseObj", &WeaponBehavior::lightBaseObj)
        .field("flipLightFacing", &WeaponBehavior::flipLightFacing)
        .field("useZoomSwitch", &WeaponBehavior::useZoomSwitch)
        .field("lightOn", &WeaponBehavior::lightOn)
        .field("lightConeMesh", &WeaponBehavior::lightConeMesh)
        .field("spot", &WeaponBehavior::spot)
        .field("point", &WeaponBehavior::point)
        .method("Fire", &WeaponBehavior::Fire)
        .method("CheckForReload", &WeaponBehavior::CheckForReload)
        .method("CancelWeaponPull", &WeaponBehavior::CancelWeaponPull);
}

RIDGELINE_COMPONENT(WeaponBehavior, "WeaponBehavior");

}  // namespace game
