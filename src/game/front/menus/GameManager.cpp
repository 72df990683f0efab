/*
 * Keeps the visible menu objects in step with the screen number held in SessionManager. Menu
 * buttons arrive as event indexes; their handlers play the click sound, then either store a new
 * screen number and redraw, or name the next scene and open the loading scene. The gameplay events
 * go straight to the loading scene. Drawing reads the number from the session, so start() opens
 * the menu on whatever screen the session holds. The handlers are attached only while the
 * component is enabled.
 */
#include "game/front/menus/GameManager.h"

#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneManager.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/base/wallet/Wallet.h"
#include "game/front/menus/Toggle.h"
#include "game/level/gameplay/QuorlAdSdkHelper.h"

namespace SingleSceneTemplate {

using game::SessionManager;
using game::SoundManager;
using game::Toggle;
using SceneNameEnum = Constants::SceneNameEnum;

namespace {

// The values do double duty: they are the session's screen numbers and also the child positions in
// the header and footer containers, so reordering them means reordering those children too.
enum Screen : int { MainMenuScreen = 0, LevelSelectionScreen = 1, StoreScreen = 2, AboutScreen = 3 };

// An index without a child is ignored, so a container with three children simply shows nothing for
// screen 3.
void showChild(const engine::Ref<engine::GameObject>& container, int index) {
    engine::GameObject* go = container.get();
    if (!go || index < 0 || index >= go->transform().childCount()) return;
    go->transform().child(index)->gameObject().setActive(true);
}

void hideChildren(const engine::Ref<engine::GameObject>& container) {
    if (engine::GameObject* go = container.get()) {
        for (int i = 0; i < go->transform().childCount(); ++i)
            go->transform().child(i)->gameObject().setActive(false);
    }
}

}  // namespace

// The events are static members and outlive this component, so each add here needs its matching
// remove in onDisable; a pair left incomplete would leave a handler attached after disabling, and
// add it again at the next enable.
void GameManager::onEnable() {
    MainMenu::onMMbuttonclick.add(this, &GameManager::MainMenu_onMMbuttonclick);
    LevelSelection::onLSbuttonclick.add(this, &GameManager::LevelSelection_onLSbuttonclick);
    Store::onSTbuttonclick.add(this, &GameManager::Store_onSTbuttonclick);
    game::AboutUS::onAUbuttonclick.add(this, &GameManager::AboutUS_onAUbuttonclick);
    game::GamePlayManager::OnGamePlayBtnEvent.add(this, &GameManager::GamePlayManager_OnGamePlayBtnEvent);
    game::GamePlayManager::OnRestartEvent.add(this, &GameManager::GamePlayManager_OnRestartEvent);
    game::GamePlayManager::OnHomeBtnEvent.add(this, &GameManager::GamePlayManager_OnHomeBtnEvent);
}

void GameManager::onDisable() {
    MainMenu::onMMbuttonclick.remove(this, &GameManager::MainMenu_onMMbuttonclick);
    LevelSelection::onLSbuttonclick.remove(this, &GameManager::LevelSelection_onLSbuttonclick);
    Store::onSTbuttonclick.remove(this, &GameManager::Store_onSTbuttonclick);
    game::AboutUS::onAUbuttonclick.remove(this, &GameManager::AboutUS_onAUbuttonclick);
    game::GamePlayManager::OnGamePlayBtnEvent.remove(this, &GameManager::GamePlayManager_OnGamePlayBtnEvent);
    game::GamePlayManager::OnRestartEvent.remove(this, &GameManager::GamePlayManager_OnRestartEvent);
    game::GamePlayManager::OnHomeBtnEvent.remove(this, &GameManager::GamePlayManager_OnHomeBtnEvent);
}

void GameManager::start() {
    world().clock().setTimeScale(1);
    // Comes before ShowScreen because showing a screen can enable panels that read the economy
    // data at once, as GunStatsPanel does in its onEnable.
    EconomyManager::loadGameEconomy();
    SoundManager::SetMusic(SoundManager::Music::MainMenu, SoundManager::MusicState::Play);
    ShowScreen();
    // The flag is stored with the coins, when the bonus is paid: a player who quits with the popup up
    // finds it again at the next start.
    if (!welcomeBonusPaid()) Toggle::show(WelcomeBonus);
}

// Applies the session's screen number to the scene. Only the main menu case hides the about page,
// and that is the screen the about page's own back button leads to.
void GameManager::ShowScreen() {
    const int screen = SessionManager::screenNo();
    switch (screen) {
        case MainMenuScreen:
            Toggle::set(_aboutUS, false);
            Toggle::set(_levelSelectionObj, false);
            Toggle::set(_mainMenuObj, true);
            Toggle::set(_storeObj, false);
            break;
        case LevelSelectionScreen:
            Toggle::set(_mainMenuObj, false);
            Toggle::set(_storeObj, false);
            Toggle::set(_levelSelectionObj, true);
            break;
        case StoreScreen:
            Toggle::set(_levelSelectionObj, false);
            Toggle::set(_storeObj, true);
            Toggle::set(_mainMenuObj, false);
            break;
        // The about page lies over the current screen, so the other three objects keep their
        // state.
        case AboutScreen:
            Toggle::set(_aboutUS, true);
            break;
        // An unknown number leaves early: screens, header and footer stay as they were and no ad
        // is requested.
        default:
            return;
    }
    // Clears both containers first, so that afterwards at most the child with this screen's number
    // is on in each.
    DisableAllSpecificScreenHeaderFooter();
    // Every redraw of the other three screens asks for an ad, including the one made by start().
    if (screen != AboutScreen) game::QuorlAdSdkHelper::ShowAd();
    showChild(_screenSpecificHeader, screen);
    showChild(_screenSpecificFooter, screen);
}

// The popup is hidden in any case, but the paid check makes the bonus one-time: the first close
// adds 1000 coins, and a later one finds the flag set and returns.
void GameManager::WelcomeBonusClose() {
    Toggle::hide(WelcomeBonus);
    if (welcomeBonusPaid()) return;
    game::Wallet::commit({.coins = kWelcomeBonusCoins},
                         [](engine::SettingsStore& store) { store.setInt(Constants::WELCOME_BONUS, 1); });
}

// A missing key reads as 0, so a new player counts as unpaid; any other value counts as paid.
bool GameManager::welcomeBonusPaid() {
    return engine::settings().getInt(Constants::WELCOME_BONUS, 0) != 0;
}

void GameManager::DisableAllSpecificScreenHeaderFooter() {
    hideChildren(_screenSpecificHeader);
    hideChildren(_screenSpecificFooter);
}

// The number must be stored before the redraw, because ShowScreen takes no argument and reads it
// from the session.
void GameManager::showScreen(int screen) {
    SessionManager::screenNo() = screen;
    ShowScreen();
}

// The target index is set before the loading scene opens, since LoadingScene reads it there to
// learn what to load. The level itself is the session's current level number, which LevelSelection
// sets.
void GameManager::startLevel() {
    SessionManager::loadingSceneIndex() = SceneNameEnum::GamePlayScene;
    if (auto* scenes = engine::SceneManager::of(world())) {
        scenes->loadScene(Constants::sceneName(SceneNameEnum::LoadingScene));
    }
}

// Unlike startLevel, this sets no target: LoadingScene opens whichever scene index the session
// holds when it looks.
void GameManager::loadLoadingSceneAsync() {
    if (auto* scenes = engine::SceneManager::of(world())) {
        scenes->loadSceneAsync(Constants::sceneName(SceneNameEnum::LoadingScene));
    }
}

// Index 0 is also what the locked mode cards send, so a click on a locked card ends in the store.
void GameManager::MainMenu_onMMbuttonclick(int index) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    if (index == 0) showScreen(StoreScreen);
    if (index == 1) showScreen(AboutScreen);
}

void GameManager::LevelSelection_onLSbuttonclick(int index) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    if (index == 0) startLevel();
    if (index == 1 || index == 2) showScreen(StoreScreen);
}

// Index 0 starts the level last stored in the session, as the store chooses none itself.
void GameManager::Store_onSTbuttonclick(int index) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    switch (index) {
        case 0:
            startLevel();
            break;
        case 1:
            showScreen(StoreScreen);
            break;
        case 2:
            showScreen(MainMenuScreen);
            break;
        case 3:
            showScreen(LevelSelectionScreen);
            break;
        default:
            break;
    }
}

// Index 0 leaves the about page open; index 1 closes it by way of the main menu case in
// ShowScreen.
void GameManager::AboutUS_onAUbuttonclick(int index) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    if (index == 0) game::QuorlAdSdkHelper::MoreApps();
    if (index == 1) showScreen(MainMenuScreen);
}

// Buttons are told apart by tag, and only the three end-of-level tags leave the scene. All three
// do the same here; where the player lands depends on the session's scene index.
void GameManager::GamePlayManager_OnGamePlayBtnEvent(engine::GameObject* button) {
    if (!button) return;
    const std::string& tag = button->tag();
    if (tag == Constants::TAG_BTN_LVLEND_RETRY || tag == Constants::TAG_BTN_LVLEND_HOME ||
        tag == Constants::TAG_BTN_LVLEND_NEXT) {
        loadLoadingSceneAsync();
    }
}

void GameManager::GamePlayManager_OnRestartEvent() {
    loadLoadingSceneAsync();
}

void GameManager::GamePlayManager_OnHomeBtnEvent() {
    loadLoadingSceneAsync();
}

// The strings are not tied to the C++ names by the compiler, so renaming a member does not rename
// the entry by which others look it up.
void GameManager::reflect(engine::Reflection<GameManager>& r) {
    r.field("_mainMenuObj", &GameManager::_mainMenuObj)
        .field("_levelSelectionObj", &GameManager::_levelSelectionObj)
        .field("_storeObj", &GameManager::_storeObj)
        .field("_aboutUS", &GameManager::_aboutUS)
        .field("_gamePlayManagerObj", &GameManager::_gamePlayManagerObj)
        .field("_screenSpecificHeader", &GameManager::_screenSpecificHeader)
        .field("_screenSpecificFooter", &GameManager::_screenSpecificFooter)
        .field("WelcomeBonus", &GameManager::WelcomeBonus)
        .method("ShowScreen", &GameManager::ShowScreen)
        .method("WelcomeBonusClose", &GameManager::WelcomeBonusClose)
        .method("DisableAllSpecificScreenHeaderFooter", &GameManager::DisableAllSpecificScreenHeaderFooter);
}

RIDGELINE_COMPONENT(GameManager, "GameManager");

}  // namespace SingleSceneTemplate
