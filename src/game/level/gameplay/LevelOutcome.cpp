/*
 * Turns kills, escapes, deaths and missed shots into a single level end. A handler typically
 * checks isLevelEnd, sets a hint and starts the delayed LevelEndCR; several ends may be waiting at
 * once, and the first to wake claims SessionManager::LEVEL_END and shows its screen while later
 * ones quit. Kills are counted on the current LevelScript, and the screens, HUD and cameras are
 * reached through the GamePlayManager on the same object.
 */
#include "game/level/gameplay/LevelOutcome.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SetActive.h"
#include "engine/core/World.h"
#include "engine/motion/SplineMover.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Vibration.h"
#include "game/base/services/AdsUtility.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/base/wallet/Wallet.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelResult.h"
#include "game/level/gameplay/ModeUnlock.h"
#include "game/level/gameplay/QuorlAdSdkHelper.h"
#include "game/level/gameplay/ScreenText.h"
#include "game/level/mechanics/HostageMechanism.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;
using FX = SoundManager::FX;
using Music = SoundManager::Music;
using MusicState = SoundManager::MusicState;

// Level indices start at 0 and the logged names at 1, so index 0 gives "1".
std::string levelNumberText() {
    return std::to_string(SessionManager::currentLevelNumber() + 1);
}

using engine::setActive;

HostageMechanism* hostageMechanism(LevelScript* level) {
    return level ? level->gameObject().getComponent<HostageMechanism>() : nullptr;
}

// Used by shotMissed as the delay before the music resumes; with no manager or no voice it is 0,
// so there is no wait for a clip.
double alertClipLength() {
    SoundManager* manager = SoundManager::Instance.get();
    engine::AudioSource* voice = manager ? manager->voiceFor(FX::Alert) : nullptr;
    return voice ? voice->clip().length() : 0.0;
}

}  // namespace

// The result is dereferenced unchecked, so this component must sit on the same object as a
// GamePlayManager.
GamePlayManager& LevelOutcome::controller() const {
    return *getComponent<GamePlayManager>();
}

void LevelOutcome::showCompletion() {
    const int level = SessionManager::currentLevelNumber();
    // One result feeds both the screen and the commit below, so the coins and XP shown are the
    // ones paid.
    const LevelResult result{EconomyManager::xp(level), EconomyManager::coins(level), headShotCount,
                             bodyShotCount};
    if (LevelCompleteFail* screen = controller()._levelCompleteScript.get()) {
        screen->gameObject().setActive(true);
        screen->showLevelComplete(result);
    }
    const int mode = engine::settings().getInt(Constants::MOD_SELECTED, 0);
    if (mode == 1) engine::log::debug("SnowMod Completed");
    if (mode == 2) engine::log::debug("NightMod Completed");
    // One transaction: a crash part-way must not keep the coins and lose the XP, kills or unlock (and a
    // replay would then pay the coins twice).
    Wallet::commit({result.coins, result.xp, EconomyManager::killCount(level)},
                   [level](engine::SettingsStore& store) { ModeUnlock::raiseIfHighest(store, level); });
}

void LevelOutcome::leaveUndecided() {
    LevelScript* level = controller()._currentLevelScript.get();
    // Adds the kills actually made in this attempt, whereas a completion pays the number
    // EconomyManager sets for the level.
    if (!isLevelEnd && level) Wallet::addKills(level->killCount);
}

const char* LevelOutcome::modeName() {
    switch (engine::settings().getInt(Constants::MOD_SELECTED, 0)) {
        case 1:
            return "Snow";
        case 2:
            return "Night";
        default:
            return "Day";
    }
}

bool LevelOutcome::EnemyKillCOuntHelper() {
    LevelScript* level = controller()._currentLevelScript.get();
    if (!level) {
        engine::log::error("GamePlayManager: a kill without a level to count it in");
        return false;
    }
    // The kill is added before the comparison, so with 3 kills required the third call returns
    // true. Later calls return true as well, so a further kill can ask for completion again;
    // LevelEndCR lets only one end through.
    level->killCount += 1;
    controller().OnUpdateKillCount();
    return level->killCount >= EconomyManager::killCount(SessionManager::currentLevelNumber());
}

// The text is written at once although the screen opens only after the delay, so the last hint set
// before then is the one the player reads.
void LevelOutcome::setFailHint(LevelFailHintEnum hint) {
    if (LevelCompleteFail* screen = controller()._levelFailScript.get()) {
        ScreenText::set(screen->txt_failHint, Constants::LevelFailHintTexts(hint));
    }
}

void LevelOutcome::startLevelEnd(float delay, bool isLevelComplete) {
    startSequence("LevelEndCR", LevelEndCR(delay, isLevelComplete));
}

// The flag goes up before the delay starts, so the handlers that check it ignore what happens
// while the end is pending.
void LevelOutcome::fail(LevelFailHintEnum hint, float delay) {
    isLevelEnd = true;
    setFailHint(hint);
    startLevelEnd(delay, false);
}

// Unlike fail, this leaves isLevelEnd alone; a caller that wants the decision closed sets it
// first.
void LevelOutcome::complete(float delay) {
    startLevelEnd(delay, true);
}

// Sorts a death by what died: an OTHER animal fails the level, a type that is neither OTHER nor
// TARGET is ignored, and a target is first offered to the listeners as a possible wrong one. Only
// then does the plain count or the head shot rule apply.
void LevelOutcome::animalDied(engine::GameObject* animalObj) {
    LevelScript* level = controller()._currentLevelScript.get();
    if (level) {
        // Removed before the rules run, because the head shot rule ends by asking whether the list
        // still holds an animal.
        std::erase_if(level->_animals,
                      [animalObj](const engine::Ref<engine::GameObject>& a) { return a.raw() == animalObj; });
    }
    const AnimalBehaviour* animal = animalObj ? animalObj->getComponent<AnimalBehaviour>() : nullptr;
    if (!animal) {
        engine::log::warnf("GamePlayManager: '{}' died without an AnimalBehaviour; not counted",
                           animalObj ? animalObj->name() : "null");
        return;
    }
    if (animal->type == AnimalTypeEnum::OTHER) {
        if (!isLevelEnd) fail(LevelFailHintEnum::OTHER_ANIMAL, kFailDelay);
        return;
    }
    if (animal->type != AnimalTypeEnum::TARGET) return;
    // With no listener no target is wrong; with one, an answer of true means the wrong target, and
    // the kill is not counted.
    if (GamePlayManager::onWrongEnemyKilled.hasListeners() &&
        GamePlayManager::onWrongEnemyKilled.raise(animalObj)) {
        if (!isLevelEnd) fail(LevelFailHintEnum::WRONG_GUY, kFailDelay);
        return;
    }
    // Without the head shot demand a kill counts however it was made; in a hostage level it also
    // alerts the hostage first.
    if (!animal->HeadshotKill) {
        if (level && level->isHostageLevel) {
            if (HostageMechanism* hostage = hostageMechanism(level)) hostage->AlertHostage();
        }
        if (EnemyKillCOuntHelper()) complete(kAnimalCompleteDelay);
        return;
    }
    const auto* receiver = animalObj->getComponent<TovanAnimalDamage>();
    // The order of the tests matters, because EnemyKillCOuntHelper adds the kill as it is asked: a
    // body shot must stop the chain before reaching it.
    if (receiver && receiver->hitHeadShot && EnemyKillCOuntHelper()) {
        complete(kAnimalCompleteDelay);
        return;
    }
    // Reached by a body kill, or by a head shot that did not yet meet the objective. While animals
    // remain the level goes on: with two targets, a body kill on the first passes and a body kill
    // on the second empties the list and fails the level.
    if (level && !level->_animals.empty()) return;
    if (!isLevelEnd) fail(LevelFailHintEnum::HEADSHOT, kFailDelay);
}

// The rescue fail leaves the decision open and lets the kill be counted as well: its shorter delay makes
// it the screen that shows.
void LevelOutcome::characterDied() {
    LevelScript* level = controller()._currentLevelScript.get();
    const HostageMechanism* hostage = level && level->isHostageLevel ? hostageMechanism(level) : nullptr;
    if (hostage && hostage->hostageHeld()) {
        setFailHint(LevelFailHintEnum::RESCUE_HOSTAGE_FIRST);
        startLevelEnd(kHostageFailDelay, false);
    }
    // The count is the first operand so that a kill is added and shown even when the level is
    // already decided.
    if (EnemyKillCOuntHelper() && !isLevelEnd) {
        isLevelEnd = true;
        complete(kCompleteDelay);
    }
}

void LevelOutcome::animalEscaped(engine::GameObject* animal) {
    if (isLevelEnd) return;
    const AnimalBehaviour* behaviour = animal ? animal->getComponent<AnimalBehaviour>() : nullptr;
    // A missing animal or behaviour counts as not alerted and gives the WORK_DONE hint.
    const bool alerted = behaviour && behaviour->isAlerted;
    fail(alerted ? LevelFailHintEnum::ANIMAL_ESCAPED : LevelFailHintEnum::WORK_DONE, kFailDelay);
}

void LevelOutcome::hunterCarArrived() {
    if (!isLevelEnd) fail(LevelFailHintEnum::HUNTER_CAME_BACK, kFailDelay);
}

// Completes without counting a kill, so the level's required number need not be reached.
void LevelOutcome::enemyCarAccident() {
    if (isLevelEnd) return;
    isLevelEnd = true;
    complete(kCompleteDelay);
}

// The flag is not consulted: the kill is counted either way, and if another end is already
// pending, LevelEndCR settles which one shows.
void LevelOutcome::objectiveTargetDestroyed() {
    if (EnemyKillCOuntHelper()) complete(kCompleteDelay);
}

void LevelOutcome::showPlayerDeath() {
    SoundManager::PlayFX(FX::GlassBreak);
    // The death view replaces the scope: the slider drops to the bottom, taking the overlay, the zoom and
    // the sway with it, and stays there.
    if (GamePlayUIManager* hud = controller()._gamePlayUIManager.get()) {
        if (SliderController* slider = hud->_sliderController.get()) {
            slider->setSliderValue(0.0f);
            slider->setEnabled(false);
        }
    }
    // The gun camera is element 1, so a list with a single camera has none to switch off.
    if (controller().cameras.size() > 1) {
        if (engine::Camera* gunCamera = controller().cameras[1].get())
            gunCamera->gameObject().setActive(false);
    }
    // The guns sit beside the gun camera's lens, not under it: put them away too, or a dead player could
    // still fire until the fail screen.
    if (kit::PlayerVitals* player = controller().fpsPlayerScript.get())
        setActive(player->weaponCameraObj.get(), false);
    if (GamePlayUIManager* hud = controller()._gamePlayUIManager.get()) {
        setActive(hud->mirrorImage, true);
        setActive(hud->bloodImage, true);
    }
    setActive(controller().DeathCam, true);
    // The selected gun is numbered from 1 and Weapons from 0, so gun 2 shows Weapons[1]. A
    // selection of 0 becomes -1 and is rejected before the cast to size_t, which would turn it
    // into a huge index; one past the end shows no gun either.
    const int gun = SessionManager::currentSelectedGunIndex() - 1;
    if (gun >= 0 && gun < static_cast<int>(controller().Weapons.size()))
        setActive(controller().Weapons[static_cast<size_t>(gun)], true);
    engine::Vibration::vibrate();
}

void LevelOutcome::sniperKilledPlayer() {
    if (isLevelEnd) return;
    // Set before the damage is applied: if that damage reports the death through playerKilled, the
    // call finds the level decided and the SNIPER_DEATH hint stays.
    isLevelEnd = true;
    setFailHint(LevelFailHintEnum::SNIPER_DEATH);
    if (kit::PlayerVitals* player = controller().fpsPlayerScript.get())
        player->ApplyDamage(kPlayerDeathDamage, nullptr, false);
    showPlayerDeath();
    startLevelEnd(kPlayerDeathDelay, false);
}

void LevelOutcome::playerKilled() {
    if (isLevelEnd) return;
    isLevelEnd = true;
    setFailHint(LevelFailHintEnum::PLAYER_DEATH);
    showPlayerDeath();
    startLevelEnd(kPlayerDeathDelay, false);
}

// The attacker is stopped and shown attacking even when the level is already decided, since only
// playerKilled checks the flag.
void LevelOutcome::animalKilledPlayer(engine::GameObject* animal) {
    if (animal) {
        if (auto* mover = animal->getComponent<engine::SplineMover>()) mover->stop();
        if (auto* behaviour = animal->getComponent<AnimalBehaviour>()) {
            behaviour->playAnimation(AnimalAnimEnum::Attack);
        } else if (auto* anim = animal->getComponentInChildren<engine::Animation>()) {
            const auto& states = anim->states();
            // An animal without an AnimalBehaviour is animated directly, and the name is looked up
            // first so that crossFade is asked only for a state that exists.
            const bool hasAttack = std::any_of(states.begin(), states.end(),
                                               [](const auto& s) { return s->name() == "Attack"; });
            if (hasAttack) anim->crossFade("Attack");
        }
    }
    playerKilled();
}

void LevelOutcome::shotMissed() {
    SoundManager::PlayFX(FX::Alert);
    // The music pauses while the alert sounds; UnPauseGP belongs to the controller and gets the
    // clip's length as its delay.
    SoundManager::SetMusic(Music::GamePlay, MusicState::Pause);
    controller().startSequence("UnPauseGP", controller().UnPauseGP(static_cast<float>(alertClipLength())));
    const LevelScript* level = controller()._currentLevelScript.get();
    // Only a hostage level is lost by a miss; elsewhere it costs no more than the alert.
    if (level && level->isHostageLevel) fail(LevelFailHintEnum::WASTED_BULLET, kHostageFailDelay);
}

void LevelOutcome::shotFired() {
    startSequence("AlertEnvironment", AlertEnvironment());
}

void LevelOutcome::ShotsCountAndText(int check) {
    engine::log::debug("ShotCounts");
    startSequence("HeadShotORBodyShot", HeadShotORBodyShot(check));
}

engine::Sequence LevelOutcome::HeadShotORBodyShot(int check) {
    // Points at the controller's reference, not at the object, so the reference is resolved afresh
    // when the banner is hidden after the wait.
    engine::Ref<engine::GameObject>* banner = nullptr;
    if (check == 1) {
        engine::log::debug("Head Shot");
        headShotCount += 1;
        banner = &controller().headShotText;
    } else if (check == 2) {
        engine::log::debug("Body Shot");
        bodyShotCount += 1;
        banner = &controller().bodyShotText;
    } else {
        // Other values end here, before a count or a banner changes.
        co_return;
    }
    setActive(*banner, true);
    // Real seconds keep the banner's time the same while the game runs in slow motion.
    co_await engine::waitRealSeconds(kBannerSeconds);
    setActive(*banner, false);
}

engine::Sequence LevelOutcome::AlertEnvironment() {
    co_await engine::waitSeconds(kAlertDelay);
    // The level is looked up after the wait, so no pointer to it is held across the suspension.
    if (LevelScript* level = controller()._currentLevelScript.get()) level->alertAllcharacters();
}

engine::Sequence LevelOutcome::LevelEndCR(float delay, bool isLevelComplete) {
    co_await engine::waitSeconds(delay);
    // Ends started by different rules can overlap, and the first to wake takes the flag. When a
    // kill reaches the objective while the hostage is held, the rescue fail wakes at 1.5 seconds
    // and the completion at 3, so the completion quits here, unpaid. No suspension lies between
    // the test and the set, so two sequences cannot both pass. The flag must be false when a level
    // starts, or no end screen would show.
    if (SessionManager::LEVEL_END()) co_return;
    SessionManager::LEVEL_END() = true;
    SoundManager::SetMusic(Music::GamePlay, MusicState::Stop);
    SoundManager::StopFX(FX::Alert);
    SessionManager::isSlowMotion() = false;

    const std::string mode = modeName();
    const std::string level = levelNumberText();
    std::string screenName;
    if (isLevelComplete) {
        showCompletion();
        // For Snow and level index 4 the three names are "User_SnowMod_LevelComplete_5",
        // "User_LevelComplete_5" and "Level_5_Completed". A failure logs only the mode name and
        // the last one.
        QuorlAdSdkHelper::LogScreen("User_" + mode + "Mod_LevelComplete_" + level);
        QuorlAdSdkHelper::LogScreen("User_LevelComplete_" + level);
        screenName = "Level_" + level + "_Completed";
    } else {
        if (LevelCompleteFail* screen = controller()._levelFailScript.get()) {
            screen->gameObject().setActive(true);
            screen->showLevelFail();
        }
        QuorlAdSdkHelper::LogScreen("User_" + mode + "Mod_LevelFail_" + level);
        screenName = "Level_" + level + "_Failed";
    }
    controller().log = screenName;
    // Both are started without being awaited, so the logging and the banner below do not wait for
    // their delays.
    startSequence("HideLevelData", HideLevelData());
    startSequence("ShowAdWithDelay", ShowAdWithDelay());
    QuorlAdSdkHelper::LogScreen(screenName);
    AdsUtility::showBigBanner(AdsUtility::BigBannerPosition::Right);
}

engine::Sequence LevelOutcome::HideLevelData() {
    co_await engine::waitSeconds(1.0f);
    if (LevelScript* level = controller()._currentLevelScript.get()) level->gameObject().setActive(false);
}

engine::Sequence LevelOutcome::ShowAdWithDelay() {
    // Real time, so that slowed or stopped game time does not hold the ad back.
    co_await engine::waitRealSeconds(1.0f);
    QuorlAdSdkHelper::ShowAd();
}

void LevelOutcome::reflect(engine::Reflection<LevelOutcome>& r) {
    r.field("isLevelEnd", &LevelOutcome::isLevelEnd)
        .field("headShotCount", &LevelOutcome::headShotCount)
        .field("bodyShotCount", &LevelOutcome::bodyShotCount);
}

RIDGELINE_COMPONENT(LevelOutcome, "LevelOutcome");

}  // namespace game
