/*
 * Maps the zoom slider to the gun's zoomFOV and swaps the weapon camera for the scope overlay,
 * taking the scope away while a gun reloads. Both inputs arrive through process-wide events,
 * subscribed on enable or start and dropped on disable. start() derives defaultZoom and zoomDiff,
 * which the slider handler needs for its result. The two handlers meet in InputControl's
 * zooming_now: the slider handler writes it, and the reload handler reads it to decide whether the
 * scope returns.
 */
#include "game/world/weapon/WeaponBehaviourExtention.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "game/world/look/InputControl.h"
#include "game/world/look/SmoothMouseLook.h"
#include "game/world/look/TouchScriptNavy.h"
#include "game/world/weapon/SliderController.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/SightZoom.h"

namespace game {
namespace {

// The scope's widest view sits this far inside the camera's default field of view.
constexpr float kScopeFovMargin = 15.0f;
// Stands in for the camera's default when no SightZoom is found, which makes defaultZoom 60 - 15 =
// 45.
constexpr float kFallbackFov = 60.0f;

}  // namespace

void WeaponBehaviourExtention::onEnable() {
    WeaponBehavior::onReloadingWeapon.add(this, &WeaponBehaviourExtention::WeaponBehavior_onReloadingWeapon);
    // A gun put away and drawn again listens again; a gun never drawn waits for its first frame.
    if (started_) listenToSlider();
}

// Called from start() and, after that, from onEnable(). Before start() both defaultZoom and
// zoomDiff are 0, so an earlier slider event would set zoomFOV to 0.
void WeaponBehaviourExtention::listenToSlider() {
    SliderController::onSliderValueChange.add(
        this, &WeaponBehaviourExtention::SliderController_onSliderValueChange);
}

// The events are static and outlive this component, so a subscription left behind could call into
// a destroyed object. The slider removal also runs when start() has not yet subscribed.
void WeaponBehaviourExtention::onDisable() {
    WeaponBehavior::onReloadingWeapon.remove(this,
                                             &WeaponBehaviourExtention::WeaponBehavior_onReloadingWeapon);
    SliderController::onSliderValueChange.remove(
        this, &WeaponBehaviourExtention::SliderController_onSliderValueChange);
}

// Fills only the references still empty, so authored ones win. The order matters: the gun supplies
// the player and the player its vitals. If that route fails, the vitals are looked for among the
// parents and the player is taken from them.
void WeaponBehaviourExtention::findCollaborators() {
    if (!weaponBehaviorComponent) weaponBehaviorComponent = getComponent<WeaponBehavior>();
    WeaponBehavior* weapon = weaponBehaviorComponent.get();
    if (!fpsPlayer && weapon) fpsPlayer = weapon->playerObj;
    if (!fpsPlayerScript && fpsPlayer) fpsPlayerScript = fpsPlayer->getComponent<kit::PlayerVitals>();
    if (!fpsPlayerScript) fpsPlayerScript = gameObject().getComponentInParent<kit::PlayerVitals>(true);
    if (!fpsPlayer && fpsPlayerScript) fpsPlayer = &fpsPlayerScript->gameObject();
    if (!touchScriptNavy && weapon && weapon->MouseLookComponent) {
        touchScriptNavy = weapon->MouseLookComponent->getComponent<TouchScriptNavy>();
    }
}

void WeaponBehaviourExtention::start() {
    listenToSlider();
    started_ = true;
    findCollaborators();
    const kit::PlayerVitals* vitals = fpsPlayerScript.get();
    const kit::SightZoom* sight = vitals ? vitals->sightZoom.get() : nullptr;
    defaultZoom = (sight ? sight->defaultFov : kFallbackFov) - kScopeFovMargin;
    WeaponBehavior* weapon = weaponBehaviorComponent.get();
    // Sets the gun to the widest scope view at once, before the slider has moved.
    if (weapon) weapon->zoomFOV = defaultZoom;
    if (zoomFOVUPGArr.empty()) {
        engine::log::errorf("WeaponBehaviourExtention on '{}': zoomFOVUPGArr is empty; the scope cannot zoom",
                            gameObject().name());
        // With no span the slider still opens the scope, but zoomFOV stays at defaultZoom.
        zoomDiff = 0;
        return;
    }
    // With defaultZoom 45 and element 0 at 10 the span is 35, so a slider at 0.5 gives 45 - 17.5 =
    // 27.5 and at 1 gives 10.
    zoomDiff = (weapon ? weapon->zoomFOV : defaultZoom) - zoomFOVUPGArr[0];
}

// Looked up afresh on each call and null without a player, so callers test the result.
InputControl* WeaponBehaviourExtention::input() const {
    engine::GameObject* player = fpsPlayer.get();
    return player ? player->getComponent<InputControl>() : nullptr;
}

engine::GameObject* WeaponBehaviourExtention::weaponCamera() const {
    const kit::PlayerVitals* vitals = fpsPlayerScript.get();
    const kit::SightZoom* sight = vitals ? vitals->sightZoom.get() : nullptr;
    return sight ? sight->weaponCameraObj.get() : nullptr;
}

engine::Animation* WeaponBehaviourExtention::breathAnimation() const {
    const TouchScriptNavy* touch = touchScriptNavy.get();
    // child(0) is only asked for once a first child is known to exist.
    if (!touch || touch->transform().childCount() == 0) return nullptr;
    return touch->transform().child(0)->gameObject().getComponent<engine::Animation>();
}

// Uses zoomScopeImage without testing it; both callers check it first.
void WeaponBehaviourExtention::showScope(bool scoped) {
    zoomScopeImage->setActive(scoped);
    if (engine::GameObject* camera = weaponCamera()) camera->setActive(!scoped);
}

void WeaponBehaviourExtention::SliderController_onSliderValueChange(float sliderValue) {
    InputControl* in = input();
    if (sliderValue > 0.0f) {
        // The slider reports many values during one drag. isZoom lets the breathing clip start
        // only on leaving zero, so it is not restarted by each step.
        if (!isZoom) {
            isZoom = true;
            if (engine::Animation* breath = breathAnimation()) breath->play("BreathEffect");
        }
        if (in) in->zooming_now = true;
        if (WeaponBehavior* weapon = weaponBehaviorComponent.get())
            weapon->zoomFOV = defaultZoom - zoomDiff * sliderValue;
    } else {
        if (isZoom) {
            isZoom = false;
            if (engine::Animation* breath = breathAnimation()) breath->stop();
        }
        if (in) in->zooming_now = false;
    }
    if (zoomScopeImage) showScope(sliderValue > 0.0f);
}

// The player sees the gun reload; the scope comes back if the slider is still up.
void WeaponBehaviourExtention::WeaponBehavior_onReloadingWeapon(bool startOrEnd) {
    if (!zoomScopeImage) return;
    if (startOrEnd) {
        // zooming_now is left alone here, so the end of the reload can still tell that the slider
        // is up.
        showScope(false);
    } else if (const InputControl* in = input(); in && in->zooming_now) {
        showScope(true);
    }
}

void WeaponBehaviourExtention::reflect(engine::Reflection<WeaponBehaviourExtention>& r) {
    // zoomDiff, defaultZoom and isZoom are not registered: start() and the slider handler set them
    // at run time.
    r.field("zoomFOVUPGArr", &WeaponBehaviourExtention::zoomFOVUPGArr)
        .field("weaponBehaviorComponent", &WeaponBehaviourExtention::weaponBehaviorComponent)
        .field("fpsPlayer", &WeaponBehaviourExtention::fpsPlayer)
        .field("fpsPlayerScript", &WeaponBehaviourExtention::fpsPlayerScript)
        .field("zoomScopeImage", &WeaponBehaviourExtention::zoomScopeImage)
        .field("touchScriptNavy", &WeaponBehaviourExtention::touchScriptNavy)
        .method("SliderController_onSliderValueChange",
                &WeaponBehaviourExtention::SliderController_onSliderValueChange)
        .method("WeaponBehavior_onReloadingWeapon",
                &WeaponBehaviourExtention::WeaponBehavior_onReloadingWeapon);
}

RIDGELINE_COMPONENT(WeaponBehaviourExtention, "WeaponBehaviourExtention");

}  // namespace game
