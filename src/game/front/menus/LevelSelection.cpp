/*
 * Turns a click on a level button into a start request. LevelClicked rejects locked levels,
 * records the choice in the session and passes it to buttonClick, which takes care of the ad turn,
 * the log entry and the gun check. Only when the gun is good enough does the event go out to start
 * the level; otherwise a dialog opens. The open levels come from a per-mode counter in the
 * settings, and the ad turn is kept there too.
 */
#include "game/front/menus/LevelSelection.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "game/base/services/AdsUtility.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/front/menus/Toggle.h"
#include "game/level/gameplay/LevelInfo.h"
#include "game/level/gameplay/ModeUnlock.h"
#include "game/level/gameplay/QuorlAdSdkHelper.h"

namespace SingleSceneTemplate {

using game::SessionManager;
using game::SoundManager;
using game::Toggle;

namespace {

constexpr int kLockChild = 1;

// A missing or unknown mode counts as Day. buttonClick appends the level number counted from 1, so
// level index 4 in mode 1 is logged as "User_SnowMod_LevelStarted_5".
const char* modeEventName() {
    switch (engine::settings().getInt(Constants::MOD_SELECTED, 0)) {
        case 1:
            return "User_SnowMod_LevelStarted_";
        case 2:
            return "User_NightMod_LevelStarted_";
        default:
            return "User_DayMod_LevelStarted_";
    }
}

// Returns null for an unwired container or an index without a child, so callers must test the
// result.
engine::GameObject* childOf(const engine::Ref<engine::GameObject>& container, int index) {
    engine::GameObject* go = container.get();
    if (!go || index < 0 || index >= go->transform().childCount()) return nullptr;
    return &go->transform().child(index)->gameObject();
}

}  // namespace

// Falls back to the levelsUnlocked key when the mode names no counter key. A counter never stored
// reads as 0, which leaves just level 0 open.
int LevelSelection::modeCounter() {
    return engine::settings().getInt(game::ModeUnlock::counterKey().value_or(Constants::levelsUnlocked), 0);
}

void LevelSelection::onEnable() {
    // Restores the ad turn left by the last request, so the alternation carries on across visits.
    isAlternate = engine::settings().getInt(IS_ALTERNATE_LS_AD, 0) == 1;
    Toggle::hide(_infoDialogue);
    UnlockLevels();
}

void LevelSelection::UnlockLevels() {
    // Each lock follows the selected mode's counter: after a mode change within one visit, a level that
    // is open only in the other mode must show its lock again.
    const int counter = modeCounter();
    for (int i = 0; i < SessionManager::totalLevels(); ++i) {
        engine::GameObject* button = childOf(levelsContent, i);
        // A button without a lock child is skipped; the count must be above 1 for child 1 to
        // exist.
        if (!button || button->transform().childCount() <= kLockChild) continue;
        // The counter is the highest open index: at 4, levels 0 to 4 lose their lock and level 5
        // shows it.
        button->transform().child(kLockChild)->gameObject().setActive(i > counter);
    }
}

void LevelSelection::LevelClicked(int index) {
    if (index < 0 || index >= SessionManager::totalLevels()) {
        engine::log::warnf("LevelSelection.LevelClicked({}): no such level", index);
        return;
    }
    // Tests the stored counter again and does not rely on the lock picture, which only changes
    // when UnlockLevels runs.
    if (modeCounter() < index) {
        Toggle::show(levelLocked);
        return;
    }
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    HideRecommendedGuns();
    showHeading(index);
    // Must be set before buttonClick, which reads the level back from the session for the log and
    // the gun check.
    SessionManager::currentLevelNumber() = index;
    // The buy and unequipped marks go together and are the opposite of the equipped mark.
    const bool weak = gunBelowRecommendation(index);
    Toggle::set(_buy, weak);
    Toggle::set(_unequipped, weak);
    Toggle::set(_equipped, !weak);
    if (engine::GameObject* play = _playbutton.get()) {
        if (auto* button = play->getComponent<engine::Button>()) button->setInteractable(true);
    }
    // Choosing a level is already a start request; no further press is needed when the gun is good
    // enough.
    buttonClick(0);
}

// Uses the type on the level button as an index into _headings and shows that heading alone.
// Without a LevelInfo, or with a type beyond the list, the headings stay as they were.
void LevelSelection::showHeading(int levelIndex) {
    engine::GameObject* button = childOf(levelsContent, levelIndex);
    auto* info = button ? button->getComponent<game::LevelInfo>() : nullptr;
    if (!info) {
        engine::log::warnf("LevelSelection: level button {} carries no LevelInfo", levelIndex);
        return;
    }
    const int type = static_cast<int>(info->type);
    if (type < 0 || type >= static_cast<int>(_headings.size())) return;
    for (int i = 0; i < static_cast<int>(_headings.size()); ++i) {
        Toggle::set(_headings[static_cast<std::size_t>(i)], i == type);
    }
}

// Compares gun numbers, not their figures, and an equal number passes: with 3 recommended, a
// selected 2 is too weak and 3 is enough.
bool LevelSelection::gunBelowRecommendation(int levelIndex) const {
    return SessionManager::currentSelectedGunIndex() < EconomyManager::recommendedWeapon(levelIndex);
}

void LevelSelection::describeRecommendedGun(int levelIndex) {
    if (!recommendedGunText) return;
    const auto& guns = EconomyManager::_weaponsEconomyModels();
    // The recommendation counts from 1 and the list from 0, so 3 names guns[2]. A recommendation
    // of 0, or one past the list, gets the general wording below.
    const int gun = EconomyManager::recommendedWeapon(levelIndex) - 1;
    const std::string name = gun >= 0 && gun < static_cast<int>(guns.size())
                                 ? guns[static_cast<std::size_t>(gun)].name
                                 : "a better rifle";
    recommendedGunText->setText("Your rifle is too weak for this level.\nRecommended: " + name +
                                ".\nVisit the store?");
}

// Every call uses up one ad turn, whatever the index: starting from false, the first shows no ad,
// the second does. The new turn is stored at once.
void LevelSelection::buttonClick(int index) {
    if (isAlternate) game::AdsUtility::showAd(game::AdsUtility::kInterstitialPlacement);
    isAlternate = !isAlternate;
    game::QuorlAdSdkHelper::LogScreen(modeEventName() +
                                      std::to_string(SessionManager::currentLevelNumber() + 1));
    engine::settings().setInt(IS_ALTERNATE_LS_AD, isAlternate ? 1 : 0);
    if (index == 1) Toggle::hide(recommendedGun);
    // A weak gun stops the request here: the dialog opens and the event is not raised, so
    // GameManager starts nothing.
    if (index == 0 && gunBelowRecommendation(SessionManager::currentLevelNumber())) {
        SoundManager::PlayFX(SoundManager::FX::ButtonClick);
        describeRecommendedGun(SessionManager::currentLevelNumber());
        Toggle::show(recommendedGun);
        return;
    }
    onLSbuttonclick.raise(index);
}

// Raises the start event directly, without the gun check or an ad turn, so a level can be started
// with a weaker gun.
void LevelSelection::PlayClicked() {
    onLSbuttonclick.raise(0);
}

// Works on the children of recommendedWeapon; the dialog that buttonClick opens is the separate
// recommendedGun object.
void LevelSelection::HideRecommendedGuns() {
    if (engine::GameObject* go = recommendedWeapon.get()) {
        for (int i = 0; i < go->transform().childCount(); ++i)
            go->transform().child(i)->gameObject().setActive(false);
    }
}

void LevelSelection::LevelLockedOkClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    Toggle::hide(levelLocked);
}

void LevelSelection::CloseDialogue(engine::GameObject* obj) {
    if (obj) obj->setActive(false);
}

void LevelSelection::reflect(engine::Reflection<LevelSelection>& r) {
    r.field("levelsContent", &LevelSelection::levelsContent)
        .field("levelLocked", &LevelSelection::levelLocked)
        .field("recommendedGun", &LevelSelection::recommendedGun)
        .field("recommendedWeapon", &LevelSelection::recommendedWeapon)
        .field("_equipped", &LevelSelection::_equipped)
        .field("_unequipped", &LevelSelection::_unequipped)
        .field("_buy", &LevelSelection::_buy)
        .field("_playbutton", &LevelSelection::_playbutton)
        .field("_infoDialogue", &LevelSelection::_infoDialogue)
        .field("_headings", &LevelSelection::_headings)
        .field("recommendedGunText", &LevelSelection::recommendedGunText)
        .field("isAlternate", &LevelSelection::isAlternate)
        .method("UnlockLevels", &LevelSelection::UnlockLevels)
        .method("LevelClicked", &LevelSelection::LevelClicked)
        .method("buttonClick", &LevelSelection::buttonClick)
        .method("PlayClicked", &LevelSelection::PlayClicked)
        .method("HideRecommendedGuns", &LevelSelection::HideRecommendedGuns)
        .method("LevelLockedOkClicked", &LevelSelection::LevelLockedOkClicked)
        .method("CloseDialogue", &LevelSelection::CloseDialogue);
}

RIDGELINE_COMPONENT(LevelSelection, "LevelSelection");

}  // namespace SingleSceneTemplate
