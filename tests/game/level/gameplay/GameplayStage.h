#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/services/LocalAnalytics.h"
#include "game/base/services/Services.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/GamePlayUIManager.h"
#include "kit/PlayerVitals.h"

#include <cstddef>

// The gameplay controller built in code, for fixtures that stage a level without its scene.
namespace gameplay_stage {

// The session, services and economy as a level start finds them, with gun 1 chosen.
inline void startSession(int levelIndex) {
    using game::SessionManager;
    SessionManager::currentLevelNumber() = levelIndex;
    SessionManager::LEVEL_END() = false;
    SessionManager::isSlowMotion() = false;
    SessionManager::currentSelectedGunIndex() = 1;
    game::Services::reset();
    // Events stay in memory: nothing of a test is written beside anybody's save.
    if (game::LocalAnalytics* analytics = game::Services::localAnalytics()) analytics->setDirectory({});
    SingleSceneTemplate::EconomyManager::loadGameEconomy();
}

inline game::GamePlayUIManager* addHud(engine::World& world) {
    engine::GameObject* hudObj = world.createObject("HUD");
    auto* hud = hudObj->addComponent<game::GamePlayUIManager>();
    hud->killCountText = world.createObject("Kills", &hudObj->transform())->addComponent<engine::Text>();
    hud->healthBarFiller =
        world.createObject("HealthFill", &hudObj->transform())->addComponent<engine::Image>();
    return hud;
}

// `levelObj` as level `levelIndex`, the player starting at a "Vantage" object.
inline game::GamePlayManager* addManager(engine::World& world, int levelIndex, engine::GameObject* levelObj,
                                         engine::GameObject* player, kit::PlayerVitals* vitals,
                                         game::GamePlayUIManager* hud) {
    engine::GameObject* managerObj = world.createObject("GamePlayManager");
    auto* gpm = managerObj->addComponent<game::GamePlayManager>();
    gpm->_levelsArr.resize(static_cast<std::size_t>(levelIndex) + 1);
    gpm->_levelsArr.back() = levelObj;
    gpm->_playerTransforms.resize(static_cast<std::size_t>(levelIndex) + 1);
    gpm->_playerTransforms.back() = &world.createObject("Vantage")->transform();
    gpm->tovanFPSMain = player;
    gpm->fpsPlayerScript = vitals;
    gpm->_gamePlayUIManager = hud;
    return gpm;
}

}  // namespace gameplay_stage
