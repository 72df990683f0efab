/*
 * Opens the mode cards the player has earned, decides when to ask for a rating, and turns the held
 * back key into an exit ad. Progress, the rating counter and the chosen mode live in the settings,
 * while button clicks leave through the static event.
 */
#include "game/front/menus/MainMenu.h"

#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "game/base/services/AdsUtility.h"
#include "game/base/state/Constants.h"
#include "game/front/menus/Toggle.h"
#include "game/level/gameplay/QuorlAdSdkHelper.h"

#include <limits>

namespace SingleSceneTemplate {

using game::Toggle;

namespace {

void open(const engine::Ref<engine::GameObject>& lock, const engine::Ref<engine::Button>& card) {
    Toggle::hide(lock);
    if (card) card->setInteractable(true);
}

}  // namespace

// The cards are only ever opened here, never locked, so the scene must supply them locked. The
// tests are strict: a counter of 3 leaves Snow closed and 4 opens it.
void MainMenu::start() {
    const int unlocked = engine::settings().getInt(Constants::levelsUnlocked, 0);
    if (unlocked > kSnowOpensAbove) open(snowCardLock, snowCardBtn);
    if (unlocked > kNightOpensAbove) open(nightCardLock, nightCardBtn);
}

void MainMenu::onEnable() {
    // The counter is read, tested and raised in one transaction, so the visit it counts and the prompt
    // it decides cannot come apart.
    engine::settings().batch([this](engine::SettingsStore& store) {
        // Once rateUs is stored as nonzero, the menu neither prompts nor counts any more.
        if (store.getInt(Constants::rateUs, 0) != 0) return;
        const int count = store.getInt(Constants::rateCount, 1);
        // The count starts at 1, so the prompt appears on the third enable, then the sixth, and so
        // on.
        if (count % kRatePromptEvery == 0) Toggle::show(rateUs);
        // Stops at the largest int, since adding 1 to it would be signed overflow.
        if (count < std::numeric_limits<int>::max()) store.setInt(Constants::rateCount, count + 1);
    });
}

// The key is polled every frame, so `once` lets a held key through a single time until EnableOnce
// clears it a second later; a key still held then asks again. An open about page or rating prompt
// blocks the request.
void MainMenu::update() {
    if (!engine::Input::backHeld() || once || Toggle::shown(aboutUs) || Toggle::shown(rateUs)) return;
    once = true;
    game::AdsUtility::showExitAd();
    startSequence("EnableOnce", EnableOnce());
}

engine::Sequence MainMenu::EnableOnce() {
    co_await engine::waitSeconds(kBackKeyRepeatSeconds);
    once = false;
}

void MainMenu::DiffucultyLevel() {
    Toggle::show(dialogueDifficultyLevel);
    game::QuorlAdSdkHelper::ShowAd();
}

// Other values are ignored, so the stored mode stays valid: 0 Day, 1 Snow, 2 Night, as
// LevelSelection reads it.
void MainMenu::ModSelection(int mod) {
    if (mod >= 0 && mod <= 2) engine::settings().setInt(Constants::MOD_SELECTED, mod);
}

void MainMenu::buttonClick(int index) {
    onMMbuttonclick.raise(index);
    Toggle::hide(dialogueDifficultyLevel);
    game::QuorlAdSdkHelper::LogScreen("Play_Button_Clicked");
}

// A locked card sends the same index as the store button, so GameManager opens the store;
// NightLocked does likewise.
void MainMenu::SnowLocked() {
    buttonClick(0);
}

void MainMenu::NightLocked() {
    buttonClick(0);
}

void MainMenu::reflect(engine::Reflection<MainMenu>& r) {
    r.field("aboutUs", &MainMenu::aboutUs)
        .field("rateUs", &MainMenu::rateUs)
        .field("dialogueDifficultyLevel", &MainMenu::dialogueDifficultyLevel)
        .field("snowCardLock", &MainMenu::snowCardLock)
        .field("nightCardLock", &MainMenu::nightCardLock)
        .field("snowCardBtn", &MainMenu::snowCardBtn)
        .field("nightCardBtn", &MainMenu::nightCardBtn)
        .method("DiffucultyLevel", &MainMenu::DiffucultyLevel)
        .method("ModSelection", &MainMenu::ModSelection)
        .method("buttonClick", &MainMenu::buttonClick)
        .method("SnowLocked", &MainMenu::SnowLocked)
        .method("NightLocked", &MainMenu::NightLocked);
}

RIDGELINE_COMPONENT(MainMenu, "MainMenu");

}  // namespace SingleSceneTemplate
