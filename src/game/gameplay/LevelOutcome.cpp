/*
 * Decides whether an event in the level wins or loses it, then runs the ending. The event methods
 * count kills through EnemyKillCOuntHelper, set the fail hint and start LevelEndCR with a delay.
 * Two flags guard this: isLevelEnd says that an outcome has been chosen and turns later events
 * away where it is checked, and SessionManager::LEVEL_END says that a screen is being shown. If
 * several endings are waiting, the first to wake sets LEVEL_END and the others stop there. State
 * lives in the GamePlayManager passed in, which also runs the sequences.
 */
#include "game/gameplay/LevelOutcome.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/motion/SplineMover.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Vibration.h"
#include "game/actors/AnimalBehaviour.h"
#include "game/actors/TovanAnimalDamage.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/ScreenText.h"
#include "game/mechanics/HostageMechanism.h"
#include "game/menus/SoundManager.h"
#include "game/services/AdsUtility.h"
#include "game/services/QuorlAdSdkHelper.h"
#include "game/state/EconomyManager.h"
#include "game/state/SessionManager.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;
using FX = SoundManager::FX;
using Music = SoundManager::Music;
using MusicState = SoundManager::MusicState;

// Levels are counted from zero inside and from one in the logged names, so level 0 becomes "1".
std::string levelNumberText() {
    return std::to_string(SessionManager::currentLevelNumber() + 1);
}

void setActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* o = obj.get()) o->setActive(active);
}

HostageMechanism* hostageMechanism(LevelScript* level) {
    return level ? level->gameObject().getComponent<HostageMechanism>() : nullptr;
}

// Without a manager or a voice for the alert the length is 0, so shotMissed passes a wait of zero
// on to UnPauseGP.
double alertClipLength() {
    SoundManager* manager = SoundManager::Instance.get();
    engine::AudioSource* voice = manager ? manager->voiceFor(FX::Alert) : nullptr;
    return voice ? voice->clip().length() : 0.0;
}

}  // namespace

// Any value other than 1 or 2, including a mode never stored, counts as "Day".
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

// Counts one kill and tells whether the level's target is reached. It changes the count, so its
// place in a condition matters: it must run exactly when the kill should count. It stays true past
// the target: with a target of 3, both the third and the fourth kill return true.
bool LevelOutcome::EnemyKillCOuntHelper(GamePlayManager& gpm) {
    LevelScript* level = gpm._currentLevelScript.get();
    if (!level) {
        engine::log::error("GamePlayManager: a kill without a level to count it in");
        return false;
    }
    level->killCount += 1;
    gpm.OnUpdateKillCount();
    return level->killCount >= EconomyManager::killCount(SessionManager::currentLevelNumber());
}

void LevelOutcome::setFailHint(GamePlayManager& gpm, LevelFailHintEnum hint) {
    if (LevelCompleteFail* screen = gpm._levelFailScript.get()) {
        ScreenText::set(screen->txt_failHint, Constants::LevelFailHintTexts(hint));
    }
}

void LevelOutcome::startLevelEnd(GamePlayManager& gpm, float delay, bool isLevelComplete) {
    gpm.startSequence("LevelEndCR", LevelEndCR(&gpm, delay, isLevelComplete));
}

// Sets the flag before the delay starts, so that events during the wait do not choose another
// outcome where they check it. It does not test the flag itself.
void LevelOutcome::fail(GamePlayManager& gpm, LevelFailHintEnum hint, float delay) {
    gpm.isLevelEnd = true;
    setFailHint(gpm, hint);
    startLevelEnd(gpm, delay, false);
}

// Unlike fail, this leaves isLevelEnd as it is; characterDied and enemyCarAccident set it
// themselves before calling.
void LevelOutcome::complete(GamePlayManager& gpm, float delay) {
    startLevelEnd(gpm, delay, true);
}

void LevelOutcome::animalDied(GamePlayManager& gpm, engine::GameObject* animalObj) {
    LevelScript* level = gpm._currentLevelScript.get();
    if (level) {
        // Removed before anything is decided, because the headshot rule at the end asks whether
        // any animals are left.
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
        if (!gpm.isLevelEnd) fail(gpm, LevelFailHintEnum::OTHER_ANIMAL, kFailDelay);
        return;
    }
    if (animal->type != AnimalTypeEnum::TARGET) return;
    // A listener can reject the target by returning true, which loses the level without counting
    // the kill. With no listener the kill goes on to be counted.
    if (GamePlayManager::onWrongEnemyKilled.hasListeners() &&
        GamePlayManager::onWrongEnemyKilled.raise(animalObj)) {
        if (!gpm.isLevelEnd) fail(gpm, LevelFailHintEnum::WRONG_GUY, kFailDelay);
        return;
    }
    if (!animal->HeadshotKill) {
        if (level && level->isHostageLevel) {
            if (HostageMechanism* hostage = hostageMechanism(level)) hostage->AlertHostage();
        }
        if (EnemyKillCOuntHelper(gpm)) complete(gpm, kAnimalCompleteDelay);
        return;
    }
    // Here a kill counts only if the damage receiver recorded a head hit; otherwise the condition
    // stops before the counting call. When the target is not reached, the level goes on while
    // animals remain and fails once none do. With three animals and a target of 2, a body shot on
    // the first costs nothing, and headshots on the other two still win.
    const auto* receiver = animalObj->getComponent<TovanAnimalDamage>();
    if (receiver && receiver->hitHeadShot && EnemyKillCOuntHelper(gpm)) {
        complete(gpm, kAnimalCompleteDelay);
        return;
    }
    if (level && !level->_animals.empty()) return;
    if (!gpm.isLevelEnd) fail(gpm, LevelFailHintEnum::HEADSHOT, kFailDelay);
}

// The rescue fail leaves the decision open and lets the kill be counted as well: its shorter delay makes
// it the screen that shows.
void LevelOutcome::characterDied(GamePlayManager& gpm) {
    LevelScript* level = gpm._currentLevelScript.get();
    const HostageMechanism* hostage = level && level->isHostageLevel ? hostageMechanism(level) : nullptr;
    if (hostage && hostage->hostageHeld()) {
        setFailHint(gpm, LevelFailHintEnum::RESCUE_HOSTAGE_FIRST);
        startLevelEnd(gpm, kHostageFailDelay, false);
    }
    // The counting call stands first so that the kill is recorded even when the outcome has
    // already been chosen; only the win depends on the flag.
    if (EnemyKillCOuntHelper(gpm) && !gpm.isLevelEnd) {
        gpm.isLevelEnd = true;
        complete(gpm, kCompleteDelay);
    }
}

void LevelOutcome::animalEscaped(GamePlayManager& gpm, engine::GameObject* animal) {
    if (gpm.isLevelEnd) return;
    const AnimalBehaviour* behaviour = animal ? animal->getComponent<AnimalBehaviour>() : nullptr;
    // The hint depends on whether the animal had been alerted when it got away; an animal that is
    // null or lacks the behaviour counts as not alerted.
    const bool alerted = behaviour && behaviour->isAlerted;
    fail(gpm, alerted ? LevelFailHintEnum::ANIMAL_ESCAPED : LevelFailHintEnum::WORK_DONE, kFailDelay);
}

void LevelOutcome::hunterCarArrived(GamePlayManager& gpm) {
    if (!gpm.isLevelEnd) fail(gpm, LevelFailHintEnum::HUNTER_CAME_BACK, kFailDelay);
}

// Wins outright, without counting a kill or looking at the target.
void LevelOutcome::enemyCarAccident(GamePlayManager& gpm) {
    if (gpm.isLevelEnd) return;
    gpm.isLevelEnd = true;
    complete(gpm, kCompleteDelay);
}

// A destroyed objective counts as one kill towards the level's target.
void LevelOutcome::objectiveTargetDestroyed(GamePlayManager& gpm) {
    if (EnemyKillCOuntHelper(gpm)) complete(gpm, kCompleteDelay);
}

void LevelOutcome::showPlayerDeath(GamePlayManager& gpm) {
    SoundManager::PlayFX(FX::GlassBreak);
    // The death view replaces the scope: the slider drops to the bottom, taking the overlay, the zoom and
    // the sway with it, and stays there.
    if (GamePlayUIManager* hud = gpm._gamePlayUIManager.get()) {
        if (SliderController* slider = hud->_sliderController.get()) {
            slider->setSliderValue(0.0f);
            slider->setEnabled(false);
        }
    }
    // The gun camera is the second entry, so a list with fewer than two has nothing to switch off.
    if (gpm.cameras.size() > 1) {
        if (engine::Camera* gunCamera = gpm.cameras[1].get()) gunCamera->gameObject().setActive(false);
    }
    // The guns sit beside the gun camera's lens, not under it: put them away too, or a dead player could
    // still fire until the fail screen.
    if (kit::PlayerVitals* player = gpm.fpsPlayerScript.get())
        setActive(player->weaponCameraObj.get(), false);
    if (GamePlayUIManager* hud = gpm._gamePlayUIManager.get()) {
        setActive(hud->mirrorImage, true);
        setActive(hud->bloodImage, true);
    }
    setActive(gpm.DeathCam, true);
    // SessionManager holds the gun counted from one, while Weapons is indexed from zero: gun 3 is
    // entry 2. A value of 0 gives -1 and is skipped by the range check.
    const int gun = SessionManager::currentSelectedGunIndex() - 1;
    if (gun >= 0 && gun < static_cast<int>(gpm.Weapons.size()))
        setActive(gpm.Weapons[static_cast<size_t>(gun)], true);
    engine::Vibration::vibrate();
}

void LevelOutcome::sniperKilledPlayer(GamePlayManager& gpm) {
    if (gpm.isLevelEnd) return;
    // Set before the damage is dealt, so that a playerKilled call set off by it returns at its own
    // check and neither replaces the sniper hint nor starts a second ending.
    gpm.isLevelEnd = true;
    setFailHint(gpm, LevelFailHintEnum::SNIPER_DEATH);
    if (kit::PlayerVitals* player = gpm.fpsPlayerScript.get())
        player->ApplyDamage(kPlayerDeathDamage, nullptr, false);
    showPlayerDeath(gpm);
    startLevelEnd(gpm, kPlayerDeathDelay, false);
}

void LevelOutcome::playerKilled(GamePlayManager& gpm) {
    if (gpm.isLevelEnd) return;
    gpm.isLevelEnd = true;
    setFailHint(gpm, LevelFailHintEnum::PLAYER_DEATH);
    showPlayerDeath(gpm);
    startLevelEnd(gpm, kPlayerDeathDelay, false);
}

// Stops the animal on its path and plays its attack, then leaves the rest to playerKilled. Only
// that last call checks isLevelEnd, so the attack plays even after the outcome has been chosen.
void LevelOutcome::animalKilledPlayer(GamePlayManager& gpm, engine::GameObject* animal) {
    if (animal) {
        if (auto* mover = animal->getComponent<engine::SplineMover>()) mover->stop();
        if (auto* behaviour = animal->getComponent<AnimalBehaviour>()) {
            behaviour->playAnimation(AnimalAnimEnum::Attack);
        } else if (auto* anim = animal->getComponentInChildren<engine::Animation>()) {
            const auto& states = anim->states();
            // Looks for the state by name first, so an animal without an "Attack" clip keeps its
            // current animation.
            const bool hasAttack = std::any_of(states.begin(), states.end(),
                                               [](const auto& s) { return s->name() == "Attack"; });
            if (hasAttack) anim->crossFade("Attack");
        }
    }
    playerKilled(gpm);
}

// Plays the alert with the level music paused and hands the clip's length to UnPauseGP as the
// wait. On a hostage level a miss also loses the level.
void LevelOutcome::shotMissed(GamePlayManager& gpm) {
    SoundManager::PlayFX(FX::Alert);
    SoundManager::SetMusic(Music::GamePlay, MusicState::Pause);
    gpm.startSequence("UnPauseGP", gpm.UnPauseGP(static_cast<float>(alertClipLength())));
    const LevelScript* level = gpm._currentLevelScript.get();
    if (level && level->isHostageLevel) fail(gpm, LevelFailHintEnum::WASTED_BULLET, kHostageFailDelay);
}

void LevelOutcome::shotFired(GamePlayManager& gpm) {
    gpm.startSequence("AlertEnvironment", AlertEnvironment(&gpm));
}

void LevelOutcome::ShotsCountAndText(GamePlayManager& gpm, int check) {
    engine::log::debug("ShotCounts");
    gpm.startSequence("HeadShotORBodyShot", HeadShotORBodyShot(&gpm, check));
}

// Counts the shot and shows its banner for a while: 1 is a head shot, 2 a body shot, and any other
// value ends the sequence with nothing counted or shown. The wait runs in real time, so slow
// motion does not stretch it.
engine::Sequence LevelOutcome::HeadShotORBodyShot(GamePlayManager* gpm, int check) {
    engine::Ref<engine::GameObject>* banner = nullptr;
    if (check == 1) {
        engine::log::debug("Head Shot");
        gpm->headShotCount += 1;
        banner = &gpm->headShotText;
    } else if (check == 2) {
        engine::log::debug("Body Shot");
        gpm->bodyShotCount += 1;
        banner = &gpm->bodyShotText;
    } else {
        co_return;
    }
    setActive(*banner, true);
    co_await engine::waitRealSeconds(kBannerSeconds);
    setActive(*banner, false);
}

engine::Sequence LevelOutcome::AlertEnvironment(GamePlayManager* gpm) {
    co_await engine::waitSeconds(kAlertDelay);
    // The level is looked up after the wait, not before, because it may have changed or gone in
    // the meantime.
    if (LevelScript* level = gpm->_currentLevelScript.get()) level->alertAllcharacters();
}

engine::Sequence LevelOutcome::LevelEndCR(GamePlayManager* gpm, float delay, bool isLevelComplete) {
    co_await engine::waitSeconds(delay);
    // Lets only one ending through. Since showLevelComplete commits the reward, this check also
    // keeps it from being paid twice and a win and a fail screen from both appearing. The flag
    // must be false again before another level can end.
    if (SessionManager::LEVEL_END()) co_return;
    SessionManager::LEVEL_END() = true;
    SoundManager::SetMusic(Music::GamePlay, MusicState::Stop);
    SoundManager::StopFX(FX::Alert);
    // Cleared along with the music and the alert, so that none of them carries on under the end
    // screen.
    SessionManager::isSlowMotion() = false;

    // These two build the logged names: snow mode on level index 4 gives
    // "User_SnowMod_LevelComplete_5" and then "Level_5_Completed".
    const std::string mode = modeName();
    const std::string level = levelNumberText();
    std::string screenName;
    if (isLevelComplete) {
        if (LevelCompleteFail* screen = gpm->_levelCompleteScript.get()) {
            screen->gameObject().setActive(true);
            screen->showLevelComplete();
        }
        QuorlAdSdkHelper::LogScreen("User_" + mode + "Mod_LevelComplete_" + level);
        QuorlAdSdkHelper::LogScreen("User_LevelComplete_" + level);
        screenName = "Level_" + level + "_Completed";
    } else {
        // The hint is already in the screen's text, since the failing events set it before
        // starting the delay.
        if (LevelCompleteFail* screen = gpm->_levelFailScript.get()) {
            screen->gameObject().setActive(true);
            screen->showLevelFail();
        }
        QuorlAdSdkHelper::LogScreen("User_" + mode + "Mod_LevelFail_" + level);
        screenName = "Level_" + level + "_Failed";
    }
    gpm->log = screenName;
    // Started as separate sequences, so the two waits run side by side and do not hold up the
    // logging and the banner below.
    gpm->startSequence("HideLevelData", HideLevelData(gpm));
    gpm->startSequence("ShowAdWithDelay", ShowAdWithDelay());
    QuorlAdSdkHelper::LogScreen(screenName);
    AdsUtility::showBigBanner(AdsUtility::BigBannerPosition::Right);
}

engine::Sequence LevelOutcome::HideLevelData(GamePlayManager* gpm) {
    co_await engine::waitSeconds(1.0f);
    // Hides the level only after a second, when the end screen is already up; a level that is gone
    // by then is skipped.
    if (LevelScript* level = gpm->_currentLevelScript.get()) level->gameObject().setActive(false);
}

engine::Sequence LevelOutcome::ShowAdWithDelay() {
    // Waits in real time, so the ad comes a second later whatever the game's time scale is.
    co_await engine::waitRealSeconds(1.0f);
    QuorlAdSdkHelper::ShowAd();
}

}  // namespace game
