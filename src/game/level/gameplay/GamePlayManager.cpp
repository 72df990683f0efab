/*
 * Runs one level from scene load to exit: it places the player, picks the gun, lights the level,
 * and moves between the objective, play, pause and end screens. Setup comes in two steps: awake
 * builds the level while it is still inactive and readies the player, then start activates it and
 * caches its LevelScript, which later handlers read. From then on control arrives through events
 * hooked up in onEnable. Handlers either update the HUD directly or pass the news to the
 * LevelOutcome component on the same object. Levels are zero-based indices held by SessionManager,
 * which also carries the next scene across a load.
 */
#include "game/level/gameplay/GamePlayManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SetActive.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "game/base/services/AdsUtility.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/level/bullettime/Bullet.h"
#include "game/level/bullettime/BulletTimeDecision.h"
#include "game/level/gameplay/LevelOutcome.h"
#include "game/level/gameplay/ModeUnlock.h"
#include "game/level/gameplay/QuorlAdSdkHelper.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "game/world/look/InputControl.h"
#include "game/world/sniper/LaserScopeCSharp.h"
#include "game/world/vehicles/BurstTire.h"
#include "game/world/weapon/SliderController.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/CharacterHealth.h"

#include <array>

namespace game {

namespace {

using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;
using SceneNameEnum = Constants::SceneNameEnum;
using Music = SoundManager::Music;
using MusicState = SoundManager::MusicState;

const engine::Color kDayAmbient{1.0f, 0.9568627f, 0.8392157f, 1.0f};
const engine::Color kNightAmbient{0.1470588f, 0.1250106f, 0.0648789f, 1.0f};
// Lower and colder than the day's: under the day's sun the snow stays short of white, and the shade
// the sun leaves on it is blue-grey, so what stands on the snow stands out.
const engine::Color kSnowAmbient{0.55f, 0.58f, 0.66f, 1.0f};
const engine::Color kNightVehicleFog{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kNightVehicleFogDensity = 0.0006f;
// Top magnification of sniper guns 1..5.
constexpr std::array<int, 5> kSniperXFactor{6, 7, 9, 11, 12};

// Bounds-checked lookup for the lists filled in by the scene. A negative or too large index gives
// null instead of undefined behaviour, so callers need only one null test for a bad level number
// and an empty slot.
template <typename T>
T* at(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get()
                                                               : nullptr;
}

using engine::setActive;

// A null object counts as not matching, so the button handlers can pass on whatever the event gave
// them.
bool hasTag(const engine::GameObject* obj, const std::string& tag) {
    return obj && obj->tag() == tag;
}

// The gun's muzzle flash, by the name its artwork gives it.
engine::GameObject* muzzleFlashOf(const engine::Transform& gun) {
    // Depth-first search: a child's whole subtree is searched before its next sibling, and the
    // first match wins. The gun's own name is not tested, only those below it.
    for (engine::Transform* child : gun.children()) {
        if (child->gameObject().name() == "MuzzleFlash") return &child->gameObject();
        if (engine::GameObject* found = muzzleFlashOf(*child)) return found;
    }
    return nullptr;
}

}  // namespace

// The order matters here. The economy is loaded before the objective screen reads its text, coins
// and XP, and that screen is filled before it is shown. The weapon camera stays off until the
// player presses the objective's start button.
void GamePlayManager::awake() {
    gpm = this;
    // Called for its side effect: it makes sure the LevelOutcome component exists before any event
    // needs it.
    outcome();
    EconomyManager::loadGameEconomy();
    const int level = SessionManager::currentLevelNumber();
    placePlayer(level);
    if (kit::PlayerVitals* player = fpsPlayerScript.get()) setActive(player->weaponCameraObj.get(), false);
    populateObjectiveScreenData(level);
    setActive(_objectiveScript, true);
    setActive(_headerFooterScript, true);
    SetGunAndItsSpecs();
    // Level numbers in the log are one-based: index 0 is written as "Level_1_Started".
    log = "Level_" + std::to_string(level + 1) + "_Started";
    QuorlAdSdkHelper::LogScreen(log);
}

// Puts the player rig at the level's vantage point. A transform listed in _playerTransforms wins
// over the level's own "VantagePoint" child, which is looked up only when the slot is missing or
// empty.
void GamePlayManager::placePlayer(int level) {
    // Only the level being played is built, here (still inactive): its own vantage point places the
    // player unless the scene names another.
    engine::GameObject* levelObj = at(_levelsArr, level);
    // Has to come before the search below, as the vantage point is looked for among the children
    // of the built level.
    if (levelObj) world().buildPending(*levelObj);
    engine::Transform* vantage = at(_playerTransforms, level);
    if (!vantage && levelObj && level >= 0) {
        vantage = levelObj->transform().find("VantagePoint");
        // The found point is stored at the level's index, growing the list if it is too short.
        // With 2 entries and level 4 the size becomes 5, slots 2 and 3 stay empty, and slot 4 gets
        // the vantage point.
        if (_playerTransforms.size() <= static_cast<std::size_t>(level)) _playerTransforms.resize(level + 1);
        _playerTransforms[level] = vantage;
    }
    engine::GameObject* rig = tovanFPSMain.get();
    // Without a rig or a vantage point the rig stays where the scene put it; awake carries on with
    // the rest of the setup.
    if (!vantage || !rig) {
        engine::log::errorf("GamePlayManager: no vantage point or player rig for level index {}", level);
        return;
    }
    rig->transform().setPosition(vantage->position());
    rig->transform().setRotation(vantage->rotation());
}

void GamePlayManager::populateObjectiveScreenData(int level) {
    ObjectiveScreen* screen = _objectiveScript.get();
    if (!screen) return;
    screen->_dataModel = ObjectiveScreenModel{EconomyManager::objectiveText(level),
                                              EconomyManager::coins(level), EconomyManager::xp(level)};
}

// Chooses the weapon the rack starts with and the top zoom of the scope slider. Each part is
// skipped on its own when its object is absent.
void GamePlayManager::SetGunAndItsSpecs() {
    const int level = SessionManager::currentLevelNumber();
    // These are zero-based, so the third and fourth levels start with the gun from the assault
    // selection and the others with the sniper selection.
    const bool assaultLevel = level == 2 || level == 3;
    if (kit::WeaponRack* rack = playerWeapons.get()) {
        rack->firstWeapon = assaultLevel ? SessionManager::currentSelectedGunIndexAssult()
                                         : SessionManager::currentSelectedGunIndex();
    }
    GamePlayUIManager* hud = _gamePlayUIManager.get();
    SliderController* slider = hud ? hud->_sliderController.get() : nullptr;
    // The zoom follows the sniper selection even on an assault level.
    const int sniper = SessionManager::currentSelectedGunIndex();
    // Sniper guns count from 1 and the table from 0, hence the shift: gun 3 reads entry 2 and gets
    // 9. A selection outside 1..5 leaves the slider's own value in place.
    if (slider && sniper >= 1 && sniper <= static_cast<int>(kSniperXFactor.size())) {
        slider->sliderXFactorValue = kSniperXFactor[static_cast<size_t>(sniper - 1)];
    }
}

void GamePlayManager::start() {
    startGamePlay();
}

// Activates the level that awake built and remembers its script. If the level object or its
// LevelScript is missing, it logs an error and stops, and _currentLevelScript then holds nothing;
// the methods that read it check for that.
void GamePlayManager::startGamePlay() {
    const int level = SessionManager::currentLevelNumber();
    engine::GameObject* levelObj = at(_levelsArr, level);
    if (!levelObj) {
        engine::log::errorf("GamePlayManager: no level object for level index {}", level);
        return;
    }
    levelObj->setActive(true);
    _currentLevelScript = levelObj->getComponent<LevelScript>();
    LevelScript* script = _currentLevelScript.get();
    if (!script) {
        engine::log::errorf("GamePlayManager: level object '{}' has no LevelScript", levelObj->name());
        return;
    }
    // On a moving-vehicle level the scenery that stands still is hidden; MovablePlayer then
    // attaches the player to the vehicle.
    if (script->isMovingVehicle) setActive(script->StaticEnvironment.get(), false);
    LoadDayNightSettings();
    if (script->isMovingVehicle) startSequence("MovablePlayer", MovablePlayer());
    startSequence("updateGameplayUICR", updateGameplayUICR());
}

// The flags are tested one after another, not as alternatives, so a later one overrides an earlier
// one. A level marked both night and snow ends with the snow sky and ambient light, but keeps the
// night fog if it is also a vehicle level.
void GamePlayManager::LoadDayNightSettings() {
    LevelScript* script = _currentLevelScript.get();
    if (!script) return;
    engine::RenderSettings& settings = engine::RenderSettings::ensure(world());
    if (script->isDay) {
        settings.skyMaterial = _daySkyBox;
        settings.ambientLight = kDayAmbient;
    }
    if (script->isNight) {
        settings.skyMaterial = _nightSkyBox;
        settings.ambientLight = kNightAmbient;
        // Fog is changed only for a night level with a moving vehicle; in the other cases the
        // scene's own fog settings stay.
        if (script->isMovingVehicle) {
            settings.fogColor = kNightVehicleFog;
            settings.fogDensity = kNightVehicleFogDensity;
        }
    }
    if (script->isSnow) {
        settings.skyMaterial = _snowSkyBox;
        settings.ambientLight = kSnowAmbient;
        // The shared scenery turns white with the snow variant of the level.
        settings.snowCover = 1.0f;
    }
}

// Makes the player and the camera rig children of the vehicle, so that they travel with it. It
// runs a moment after the level is activated and reads the script and vehicle only after the wait.
engine::Sequence GamePlayManager::MovablePlayer() {
    co_await engine::waitSeconds(0.1f);
    LevelScript* script = _currentLevelScript.get();
    engine::GameObject* vehicle = script ? script->Vehicle.get() : nullptr;
    if (!vehicle) {
        engine::log::error("GamePlayManager: a moving-vehicle level without a Vehicle");
        co_return;
    }
    if (kit::PlayerVitals* player = fpsPlayerScript.get())
        player->transform().setParent(&vehicle->transform());
    // It is the parent of the first camera that is attached, not the camera itself, so the camera
    // keeps its place within its rig. A camera without a parent is left alone.
    engine::Camera* mainCamera = at(cameras, 0);
    if (engine::Transform* camParent = mainCamera ? mainCamera->transform().parent() : nullptr) {
        camParent->setParent(&vehicle->transform());
    }
}

// First fill of the HUD; later changes come through the bullet and kill count updates. When the
// current weapon is not a WeaponBehavior the cast gives null and the ammunition display is
// skipped, but the kill count is still written.
engine::Sequence GamePlayManager::updateGameplayUICR() {
    co_await engine::waitSeconds(0.1f);
    kit::WeaponRack* rack = playerWeapons.get();
    auto* weapon = rack ? dynamic_cast<WeaponBehavior*>(rack->currentWeaponBehavior()) : nullptr;
    if (GamePlayUIManager* hud = _gamePlayUIManager.get(); hud && weapon) {
        hud->updateRemainingBullets(weapon->bulletsPerClip, weapon->bulletsLeft);
    }
    OnUpdateKillCount();
}

engine::Sequence GamePlayManager::UnPauseGP(float delay) {
    co_await engine::waitSeconds(delay);
    // Tested after the delay, not before it: if the level ended while waiting, the gameplay music
    // must not come back.
    if (!outcome().isLevelEnd) SoundManager::SetMusic(Music::GamePlay, MusicState::UnPause);
}

// Writes kills against the goal, for example "2/5". The kills come from the running level's script
// and the goal from the economy data for the current level; with no script yet, the kills read 0.
void GamePlayManager::OnUpdateKillCount() {
    GamePlayUIManager* hud = _gamePlayUIManager.get();
    if (!hud) return;
    const int kills = _currentLevelScript ? _currentLevelScript->killCount : 0;
    hud->UpdateText("Kills",
                    std::to_string(kills) + "/" +
                        std::to_string(EconomyManager::killCount(SessionManager::currentLevelNumber())));
}

// Clears the view for the bullet camera by hiding the HUD and disabling the cameras in the list.
// Empty camera slots are skipped.
void GamePlayManager::HideRequiredObjects() {
    setActive(_gamePlayUIManager, false);
    for (auto& camera : cameras) {
        if (camera) camera->setEnabled(false);
    }
}

// Offered a shot by the weapon, it decides whether the bullet camera takes it over. False is
// returned before anything has been changed, so a refused shot leaves the game as it was. True
// means the weapon is disabled, the HUD and cameras are off, and the bullet object now carries the
// shot.
bool GamePlayManager::WeaponBehavior_BulletTimeEffect(kit::HitEffects* weaponEffectsComponent,
                                                      WeaponBehavior* weaponBehaviour, engine::RaycastHit hit,
                                                      engine::GameObject* bullet, float damageAmt,
                                                      engine::Vec3 directionArg, engine::Vec3 playerPos,
                                                      engine::Transform* myTransform, bool isPlayer,
                                                      bool isExplosion) {
    if (!bullet || !weaponBehaviour) return false;
    if (!BulletTimeDecision::accepts(_currentLevelScript.get(), hit, *bullet)) return false;
    SoundManager::PlayFX(SoundManager::FX::Fire);
    // The gun's animation is stopped explicitly, as it belongs to the mesh object and disabling
    // the weapon component below does not reach it.
    if (engine::GameObject* mesh = weaponBehaviour->weaponMesh.get()) {
        if (auto* animation = mesh->getComponent<engine::Animation>()) animation->stop();
    }
    weaponBehaviour->setEnabled(false);
    // Started on this manager and not on the weapon, which has just been disabled.
    startSequence("BulletTimeEffectCompleted", BulletTimeEffectCompleted(weaponBehaviour));
    if (LevelScript* script = _currentLevelScript.get()) script->SlowDownEnvironment();
    SoundManager::SetMusic(Music::GamePlay, MusicState::Pause);
    SoundManager::StopFX(SoundManager::FX::Alert);
    // Nothing may kill the player while the view is on the bullet, since the HUD is hidden and the
    // weapon is off.
    if (kit::PlayerVitals* player = fpsPlayerScript.get()) player->invulnerable = true;
    HideRequiredObjects();
    SessionManager::isSlowMotion() = true;
    // The holder takes the bullet's position and rotation before the bullet becomes its child, so
    // both start the flight from the same pose.
    engine::GameObject* holder = world().createObject("BulletHolder");
    holder->transform().setPositionAndRotation(bullet->transform().position(),
                                               bullet->transform().rotation());
    bullet->transform().setParent(&holder->transform());
    bullet->setActive(true);
    // SetAttributes gives the bullet everything about the shot: the hit, the damage, the direction
    // and who fired. Without a Bullet component the error is logged, but the shot still counts as
    // taken over, because the weapon and cameras are already off.
    if (auto* flight = bullet->getComponent<Bullet>()) {
        flight->SetAttributes(weaponEffectsComponent, hit, damageAmt, directionArg, playerPos, myTransform,
                              isPlayer, isExplosion);
    } else {
        engine::log::errorf("GamePlayManager: the bullet-time object '{}' has no Bullet", bullet->name());
    }
    return true;
}

// Switches off the muzzle flash shortly after the shot. The weapon is disabled at that point, so
// this sequence does it instead.
engine::Sequence GamePlayManager::BulletTimeEffectCompleted(WeaponBehavior* weaponBehaviour) {
    // The pointer is kept in a Ref across the wait, so that it can be tested again before use.
    engine::Ref<WeaponBehavior> weapon(weaponBehaviour);
    co_await engine::waitSeconds(0.4f);
    if (!weapon) co_return;
    if (engine::GameObject* flash = muzzleFlashOf(weapon->gameObject().transform())) flash->setActive(false);
}

// Each subscription here needs its matching removal in onDisable. The events belong to the classes
// and not to one object, so a handler left behind would still be called on this manager after its
// scene is gone. Add new events in both places.
void GamePlayManager::onEnable() {
    kit::PlayerVitals::OnHit.add(this, &GamePlayManager::PlayerVitals_OnUpdateHealth);
    GamePlayUIManager::OnButtonDown.add(this, &GamePlayManager::GamePlayUIManager_OnButtonDown);
    GamePlayUIManager::OnButtonUp.add(this, &GamePlayManager::GamePlayUIManager_OnButtonUp);
    GamePlayUIManager::OnPauseBtnEvent.add(this, &GamePlayManager::GamePlayUIManager_OnPauseBtnEvent);
    LevelCompleteFail::OnLevelEndBtnEvent.add(this, &GamePlayManager::LevelCompleteFail_OnLevelEndBtnEvent);
    ObjectiveScreen::onOBJbuttonclick.add(this, &GamePlayManager::ObjectiveScreen_onOBJbuttonclick);
    PauseScrene::onPausebuttonclick.add(this, &GamePlayManager::PauseScrene_onPausebuttonclick);
    WeaponBehavior::onBulletsUpdate.add(this, &GamePlayManager::WeaponBehavior_onBulletsUpdate);
    SliderController::OnUpdateXFactor.add(this, &GamePlayManager::SliderController_OnUpdateXFactor);
    WeaponBehavior::onFireOneShot.add(this, &GamePlayManager::WeaponBehavior_onFireOneShot);
    WeaponBehavior::OnFirstShotMissed.add(this, &GamePlayManager::WeaponBehavior_OnFirstShotMissed);
    WeaponBehavior::OnShotCounted.add(this, &GamePlayManager::ShotsCountAndText);
    WeaponBehavior::BulletTimeEffect.add(this, &GamePlayManager::WeaponBehavior_BulletTimeEffect);
    kit::CharacterHealth::OnCharacterDied.add(this, &GamePlayManager::CharacterHealth_OnCharacterDied);
    AnimalBehaviour::OnAnimalEscaped.add(this, &GamePlayManager::AnimalBehaviour_OnAnimalEscaped);
    BurstTire::OnEnemyCarAccident.add(this, &GamePlayManager::BurstTire_OnEnemyCarAccident);
    ExplosiveObject::OnDetroyAllVehicles.add(this, &GamePlayManager::JeepDestoyed);
    ExplosiveObject::OnDroneDestroyed.add(this, &GamePlayManager::DroneDestroyed);
    LaserScopeCSharp::OnCharacterDied.add(this, &GamePlayManager::OnPlayerDeath_Sniper);
}

void GamePlayManager::onDisable() {
    kit::PlayerVitals::OnHit.remove(this, &GamePlayManager::PlayerVitals_OnUpdateHealth);
    GamePlayUIManager::OnButtonDown.remove(this, &GamePlayManager::GamePlayUIManager_OnButtonDown);
    GamePlayUIManager::OnButtonUp.remove(this, &GamePlayManager::GamePlayUIManager_OnButtonUp);
    GamePlayUIManager::OnPauseBtnEvent.remove(this, &GamePlayManager::GamePlayUIManager_OnPauseBtnEvent);
    LevelCompleteFail::OnLevelEndBtnEvent.remove(this,
                                                 &GamePlayManager::LevelCompleteFail_OnLevelEndBtnEvent);
    ObjectiveScreen::onOBJbuttonclick.remove(this, &GamePlayManager::ObjectiveScreen_onOBJbuttonclick);
    PauseScrene::onPausebuttonclick.remove(this, &GamePlayManager::PauseScrene_onPausebuttonclick);
    WeaponBehavior::onBulletsUpdate.remove(this, &GamePlayManager::WeaponBehavior_onBulletsUpdate);
    SliderController::OnUpdateXFactor.remove(this, &GamePlayManager::SliderController_OnUpdateXFactor);
    WeaponBehavior::onFireOneShot.remove(this, &GamePlayManager::WeaponBehavior_onFireOneShot);
    WeaponBehavior::OnFirstShotMissed.remove(this, &GamePlayManager::WeaponBehavior_OnFirstShotMissed);
    WeaponBehavior::OnShotCounted.remove(this, &GamePlayManager::ShotsCountAndText);
    WeaponBehavior::BulletTimeEffect.remove(this, &GamePlayManager::WeaponBehavior_BulletTimeEffect);
    kit::CharacterHealth::OnCharacterDied.remove(this, &GamePlayManager::CharacterHealth_OnCharacterDied);
    AnimalBehaviour::OnAnimalEscaped.remove(this, &GamePlayManager::AnimalBehaviour_OnAnimalEscaped);
    BurstTire::OnEnemyCarAccident.remove(this, &GamePlayManager::BurstTire_OnEnemyCarAccident);
    ExplosiveObject::OnDetroyAllVehicles.remove(this, &GamePlayManager::JeepDestoyed);
    ExplosiveObject::OnDroneDestroyed.remove(this, &GamePlayManager::DroneDestroyed);
    LaserScopeCSharp::OnCharacterDied.remove(this, &GamePlayManager::OnPlayerDeath_Sniper);
    AdsUtility::hideBigBanner();
}

// The player's start signal. The level is already active by then, but its script's startGame, the
// HUD, the weapon camera and the music wait for this button.
void GamePlayManager::ObjectiveScreen_onOBJbuttonclick(engine::GameObject* btn) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    // Other buttons on the screen get the click sound and nothing more.
    if (!hasTag(btn, Constants::TAG_BTN_OBJECTIVE_START)) return;
    // Listeners hear of the start before the screens are swapped and before the level script's
    // startGame runs.
    OnStartGamePlay.raise();
    setActive(_objectiveScript, false);
    setActive(_headerFooterScript, false);
    setActive(_gamePlayUIManager, true);
    if (kit::PlayerVitals* player = fpsPlayerScript.get()) setActive(player->weaponCameraObj.get(), true);
    if (LevelScript* script = _currentLevelScript.get()) script->startGame();
    SoundManager::SetMusic(Music::GamePlay, MusicState::Play);
}

void GamePlayManager::GamePlayUIManager_OnButtonDown(engine::GameObject* obj) {
    if (InputControl* input = inputControlHandler.get()) input->ButtonDown(obj);
}

void GamePlayManager::GamePlayUIManager_OnButtonUp(engine::GameObject* obj) {
    if (InputControl* input = inputControlHandler.get()) input->ButtonUp(obj);
}

void GamePlayManager::SliderController_OnUpdateXFactor(std::string text) {
    if (GamePlayUIManager* hud = _gamePlayUIManager.get()) hud->UpdateText("ZoomFactor", text);
}

void GamePlayManager::WeaponBehavior_onBulletsUpdate(int totalBullets, int bulletsLeft) {
    if (GamePlayUIManager* hud = _gamePlayUIManager.get())
        hud->updateRemainingBullets(totalBullets, bulletsLeft);
}

// The event carries the health itself, so zero or below means death.
void GamePlayManager::PlayerVitals_OnUpdateHealth(float val) {
    if (GamePlayUIManager* hud = _gamePlayUIManager.get()) {
        hud->UpdateHealthFiller(val);
        if (val <= 0.0f) {
            engine::log::debugf("Value: {}", val);
            setActive(hud->bloodImage.get(), true);
        }
    }
    // Kept outside the HUD block, so the death is reported even when there is no HUD.
    if (val <= 0.0f) outcome().playerKilled();
}

// Shows an ad on every second call for a given flag. Starting from false, the first call only sets
// the flag, the second shows the ad and clears it, and the third sets it again. Opening the pause
// screen and leaving it for the menu have separate flags, so they are counted separately.
void GamePlayManager::alternateInterstitial(bool& flag) {
    if (flag) {
        QuorlAdSdkHelper::ShowAd();
        flag = false;
    } else {
        flag = true;
    }
}

void GamePlayManager::GamePlayUIManager_OnPauseBtnEvent() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    // Stops game time until the resume button sets the scale back to 1.
    world().clock().setTimeScale(0.0f);
    SoundManager::SetMusic(Music::GamePlay, MusicState::Pause);
    const int level = SessionManager::currentLevelNumber();
    if (PauseScrene* pause = _pauseScript.get()) {
        if (engine::Text* text = pause->gpText.get()) text->setText(EconomyManager::objectiveText(level));
        pause->gameObject().setActive(true);
    }
    QuorlAdSdkHelper::LogScreen(std::string("User_") + LevelOutcome::modeName() + "Mod_LevelPause_" +
                                std::to_string(level + 1));
    alternateInterstitial(isAlternate);
}

// Leaves a level from the pause screen, before it is won or lost. The target scene is stored
// first, because the scene loaded here is the loading screen; the real destination travels in
// SessionManager.
void GamePlayManager::leaveLevel(SceneNameEnum next) {
    SessionManager::LEVEL_END() = false;
    SessionManager::loadingSceneIndex() = next;
    if (auto* scenes = engine::SceneManager::of(world())) {
        scenes->loadScene(Constants::sceneName(SceneNameEnum::LoadingScene));
    }
    outcome().leaveUndecided();
    SoundManager::SetMusic(Music::GamePlay, MusicState::Stop);
}

void GamePlayManager::PauseScrene_onPausebuttonclick(engine::GameObject* btn) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    if (hasTag(btn, Constants::TAG_BTN_PAUSE_RESUME)) {
        world().clock().setTimeScale(1.0f);
        setActive(_pauseScript, false);
        SoundManager::SetMusic(Music::GamePlay, MusicState::UnPause);
    } else if (hasTag(btn, Constants::TAG_BTN_PAUSE_HOME)) {
        SessionManager::screenNo() = 0;
        SessionManager::shouldEnableLevelSelection() = false;
        leaveLevel(SceneNameEnum::MenuScene);
        // Only going home counts towards this ad; a restart shows none.
        alternateInterstitial(isPauseAlternate);
    } else if (hasTag(btn, Constants::TAG_BTN_PAUSE_RESTART)) {
        leaveLevel(SceneNameEnum::GamePlayScene);
    }
}

// Each branch only records where to go next; the shared code at the end opens the loading screen.
// Retry keeps the level number, so the same level is played again.
void GamePlayManager::LevelCompleteFail_OnLevelEndBtnEvent(engine::GameObject* btn) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    if (hasTag(btn, Constants::TAG_BTN_LVLEND_RETRY)) {
        SessionManager::loadingSceneIndex() = SceneNameEnum::GamePlayScene;
        SessionManager::LEVEL_END() = false;
    } else if (hasTag(btn, Constants::TAG_BTN_LVLEND_HOME)) {
        SessionManager::LEVEL_END() = false;
        SessionManager::screenNo() = 0;
        SessionManager::shouldEnableLevelSelection() = false;
        SessionManager::loadingSceneIndex() = SceneNameEnum::MenuScene;
    } else if (hasTag(btn, Constants::TAG_BTN_LVLEND_NEXT)) {
        SessionManager::LEVEL_END() = false;
        SessionManager::screenNo() = 0;
        // A reference, so the changes below are written straight into the session.
        int& level = SessionManager::currentLevelNumber();
        level += 1;
        // After the last level it wraps to the first: with 10 entries in the kill count list,
        // index 9 becomes 10, which is above 9, and turns into 0.
        if (level > static_cast<int>(EconomyManager::_killCountArr().size()) - 1) level = 0;
        SessionManager::shouldEnableLevelSelection() = false;
        // Index 1 is reached only by finishing the first level, so the player goes straight on to
        // the second; after later levels the menu comes first.
        SessionManager::loadingSceneIndex() =
            level == 1 ? SceneNameEnum::GamePlayScene : SceneNameEnum::MenuScene;
    }
    if (auto* scenes = engine::SceneManager::of(world())) {
        scenes->loadSceneAsync(Constants::sceneName(SceneNameEnum::LoadingScene));
    }
}

// Skips the current level: records it for the unlock, then loads the next one directly, without
// the menu. Past the last level it wraps to index 0.
void GamePlayManager::WatchVideoToSkipLevel() {
    int& level = SessionManager::currentLevelNumber();
    // Must come before the increment, because the lambda reads the level by reference and has to
    // see the level being skipped.
    engine::settings().batch([&](engine::SettingsStore& store) { ModeUnlock::raiseIfHighest(store, level); });
    // The skip may be chosen while time is stopped, and the next level needs it running.
    world().clock().setTimeScale(1.0f);
    SessionManager::LEVEL_END() = false;
    level += 1;
    if (level > EconomyManager::levelCount() - 1) level = 0;
    SessionManager::loadingSceneIndex() = SceneNameEnum::GamePlayScene;
    if (auto* scenes = engine::SceneManager::of(world())) {
        scenes->loadSceneAsync(Constants::sceneName(SceneNameEnum::LoadingScene));
    }
}

// Ties members to the names they are reached by from outside the code. The strings are separate
// from the C++ names, so keep their spelling when renaming a member. TovanAnimalDamage_onDie,
// SimpleVehicle_OnHunterCarDestination and OnPlayerDeath_AK are not subscribed in onEnable, so
// this registration is their link to callers that work by name.
void GamePlayManager::reflect(engine::Reflection<GamePlayManager>& r) {
    r.field("_gamePlayUIManager", &GamePlayManager::_gamePlayUIManager)
        .field("_levelFailScript", &GamePlayManager::_levelFailScript)
        .field("_levelCompleteScript", &GamePlayManager::_levelCompleteScript)
        .field("_headerFooterScript", &GamePlayManager::_headerFooterScript)
        .field("_objectiveScript", &GamePlayManager::_objectiveScript)
        .field("_pauseScript", &GamePlayManager::_pauseScript)
        .field("playerWeapons", &GamePlayManager::playerWeapons)
        .field("inputControlHandler", &GamePlayManager::inputControlHandler)
        .field("fpsPlayerScript", &GamePlayManager::fpsPlayerScript)
        .field("tovanFPSMain", &GamePlayManager::tovanFPSMain)
        .field("_levelsArr", &GamePlayManager::_levelsArr)
        .field("_playerTransforms", &GamePlayManager::_playerTransforms)
        .field("cameras", &GamePlayManager::cameras)
        .field("_daySkyBox", &GamePlayManager::_daySkyBox)
        .field("_nightSkyBox", &GamePlayManager::_nightSkyBox)
        .field("_snowSkyBox", &GamePlayManager::_snowSkyBox)
        .field("DeathCam", &GamePlayManager::DeathCam)
        .field("Weapons", &GamePlayManager::Weapons)
        .field("headShotText", &GamePlayManager::headShotText)
        .field("bodyShotText", &GamePlayManager::bodyShotText)
        .method("HideRequiredObjects", &GamePlayManager::HideRequiredObjects)
        .method("OnUpdateKillCount", &GamePlayManager::OnUpdateKillCount)
        .method("WatchVideoToSkipLevel", &GamePlayManager::WatchVideoToSkipLevel)
        .method("ObjectiveScreen_onOBJbuttonclick", &GamePlayManager::ObjectiveScreen_onOBJbuttonclick)
        .method("PauseScrene_onPausebuttonclick", &GamePlayManager::PauseScrene_onPausebuttonclick)
        .method("LevelCompleteFail_OnLevelEndBtnEvent",
                &GamePlayManager::LevelCompleteFail_OnLevelEndBtnEvent)
        .method("TovanAnimalDamage_onDie", &GamePlayManager::TovanAnimalDamage_onDie)
        .method("SimpleVehicle_OnHunterCarDestination",
                &GamePlayManager::SimpleVehicle_OnHunterCarDestination)
        .method("JeepDestoyed", &GamePlayManager::JeepDestoyed)
        .method("DroneDestroyed", &GamePlayManager::DroneDestroyed)
        .method("OnPlayerDeath_Sniper", &GamePlayManager::OnPlayerDeath_Sniper)
        .method("OnPlayerDeath_AK", &GamePlayManager::OnPlayerDeath_AK)
        .method("ShotsCountAndText", &GamePlayManager::ShotsCountAndText);
}

// Finds the LevelOutcome on this object on first use and adds one if the scene has none, then
// keeps it. The result is a reference, so the handlers need no null test.
LevelOutcome& GamePlayManager::outcome() {
    if (!outcome_) {
        outcome_ = getComponent<LevelOutcome>();
        if (!outcome_) outcome_ = gameObject().addComponent<LevelOutcome>();
    }
    return *outcome_;
}

// From here on the methods only translate events into calls on LevelOutcome, which holds the rules
// for winning and losing.
bool GamePlayManager::EnemyKillCOuntHelper() {
    return outcome().EnemyKillCOuntHelper();
}
void GamePlayManager::TovanAnimalDamage_onDie(engine::GameObject* animalObj) {
    outcome().animalDied(animalObj);
}
void GamePlayManager::CharacterHealth_OnCharacterDied() {
    outcome().characterDied();
}
void GamePlayManager::AnimalBehaviour_OnAnimalEscaped(engine::GameObject* animal) {
    outcome().animalEscaped(animal);
}
void GamePlayManager::SimpleVehicle_OnHunterCarDestination() {
    outcome().hunterCarArrived();
}
void GamePlayManager::BurstTire_OnEnemyCarAccident() {
    outcome().enemyCarAccident();
}
// Destroyed vehicles and a destroyed drone are reported through the same call, so LevelOutcome
// does not learn which of the two it was.
void GamePlayManager::JeepDestoyed() {
    outcome().objectiveTargetDestroyed();
}
void GamePlayManager::DroneDestroyed() {
    outcome().objectiveTargetDestroyed();
}
void GamePlayManager::OnPlayerDeath_Sniper() {
    outcome().sniperKilledPlayer();
}
void GamePlayManager::OnPlayerDeath_AK(engine::GameObject* animal) {
    outcome().animalKilledPlayer(animal);
}
void GamePlayManager::WeaponBehavior_OnFirstShotMissed() {
    outcome().shotMissed();
}
void GamePlayManager::WeaponBehavior_onFireOneShot() {
    outcome().shotFired();
}
void GamePlayManager::ShotsCountAndText(int check) {
    outcome().ShotsCountAndText(check);
}

RIDGELINE_COMPONENT(GamePlayManager, "GamePlayManager");

}  // namespace game
