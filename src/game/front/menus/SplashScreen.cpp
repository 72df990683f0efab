/*
 * start launches a sequence that waits, notes MenuScene in SessionManager as the destination and
 * then loads LoadingScene.
 */
#include "game/front/menus/SplashScreen.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"

namespace game {

using SingleSceneTemplate::Constants;

void SplashScreen::start() {
    startSequence("ShowThenLoad", ShowThenLoad());
}

engine::Sequence SplashScreen::ShowThenLoad() {
    co_await engine::waitSeconds(showSeconds);
    // Written before loadScene, so that the destination is already in place when the loading scene
    // runs.
    SessionManager::loadingSceneIndex() = Constants::SceneNameEnum::MenuScene;
    if (auto* scenes = engine::SceneManager::of(world())) {
        scenes->loadScene(Constants::sceneName(Constants::SceneNameEnum::LoadingScene));
    }
}

void SplashScreen::reflect(engine::Reflection<SplashScreen>& r) {
    r.field("showSeconds", &SplashScreen::showSeconds);
}

RIDGELINE_COMPONENT(SplashScreen, "SplashScreen");

}  // namespace game
