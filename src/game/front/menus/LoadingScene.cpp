/*
 * Starts a sequence that picks the scene named by the session, loads it in the background and lets
 * it take over once the hold time has passed.
 */
#include "game/front/menus/LoadingScene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"

namespace game {

namespace {
using SingleSceneTemplate::Constants;
}

void LoadingScene::start() {
    world().clock().setTimeScale(1.0f);
    if (SessionManager::isFirstLaunch()) SessionManager::isFirstLaunch() = false;
    startSequence("LoadScene", LoadScene());
}

// The existence test is passed in, so the choice itself needs no scene manager. An empty result
// means that nothing can be opened.
std::string LoadingScene::sceneToOpen(const std::string& wanted,
                                      const std::function<bool(const std::string&)>& exists) {
    if (exists(wanted)) return wanted;
    const std::string fallback = Constants::sceneName(Constants::SceneNameEnum::GamePlayScene);
    if (exists(fallback)) {
        engine::log::warnf("LoadingScene: no scene named '{}'; opening '{}' instead", wanted, fallback);
        return fallback;
    }
    engine::log::errorf("LoadingScene: no scene named '{}' and no '{}' to fall back on", wanted, fallback);
    return {};
}

engine::Sequence LoadingScene::LoadScene() {
    engine::SceneManager* scenes = engine::SceneManager::of(world());
    if (!scenes) co_return;
    const std::string name = sceneToOpen(Constants::sceneName(SessionManager::loadingSceneIndex()),
                                         [scenes](const std::string& n) { return scenes->sceneExists(n); });
    // With nothing to open the sequence ends, and the loading screen stays up.
    if (name.empty()) co_return;
    std::shared_ptr<engine::AsyncSceneLoad> load = scenes->loadSceneAsync(name);
    // Activation is blocked before the wait begins; otherwise a load finished after 2 seconds
    // would replace the screen before the default 5 are over.
    if (load) load->allowSceneActivation = false;
    co_await engine::waitSeconds(holdSeconds);
    if (load) load->allowSceneActivation = true;
    engine::log::debug("Loading complete");
}

void LoadingScene::reflect(engine::Reflection<LoadingScene>& r) {
    r.field("holdSeconds", &LoadingScene::holdSeconds);
}

RIDGELINE_COMPONENT(LoadingScene, "LoadingScene");

}  // namespace game
