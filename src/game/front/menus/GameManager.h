#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "game/front/menus/AboutUS.h"
#include "game/front/menus/LevelSelection.h"
#include "game/front/menus/MainMenu.h"
#include "game/front/menus/Store.h"
#include "game/level/gameplay/GamePlayManager.h"

namespace SingleSceneTemplate {

// The menu scene's controller: it shows one screen at a time (SessionManager::screenNo: 0 main menu,
// 1 level selection, 2 store, 3 about page over the others), turns the screens' button events into
// screen changes and level starts, grants the one-time welcome bonus and starts the menu music.
class GameManager : public engine::Component {
public:
    static constexpr int kWelcomeBonusCoins = 1000;

    engine::Ref<MainMenu> _mainMenuObj;
    engine::Ref<LevelSelection> _levelSelectionObj;
    engine::Ref<Store> _storeObj;
    engine::Ref<game::AboutUS> _aboutUS;
    engine::Ref<game::GamePlayManager> _gamePlayManagerObj;
    engine::Ref<engine::GameObject> _screenSpecificHeader;
    engine::Ref<engine::GameObject> _screenSpecificFooter;
    engine::Ref<engine::GameObject> WelcomeBonus;

    void onEnable() override;
    void onDisable() override;
    void start() override;

    void ShowScreen();
    void WelcomeBonusClose();
    void DisableAllSpecificScreenHeaderFooter();

    void MainMenu_onMMbuttonclick(int index);
    void LevelSelection_onLSbuttonclick(int index);
    void Store_onSTbuttonclick(int index);
    void AboutUS_onAUbuttonclick(int index);
    void GamePlayManager_OnGamePlayBtnEvent(engine::GameObject* button);
    void GamePlayManager_OnRestartEvent();
    void GamePlayManager_OnHomeBtnEvent();

    static void reflect(engine::Reflection<GameManager>& r);

private:
    static bool welcomeBonusPaid();
    void showScreen(int screen);
    void startLevel();
    void loadLoadingSceneAsync();
};

}  // namespace SingleSceneTemplate
