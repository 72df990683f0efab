/*
 * Loads the scene named by kSceneName through the world's scene manager, and exposes the method by
 * name through reflection.
 */
#include "game/base/devtools/TestScene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace SingleSceneTemplate {

void TestScene::restartScene() {
    auto* scenes = engine::SceneManager::of(world());
    // A world without a scene manager and a refused load both end in this warning.
    if (!scenes || !scenes->loadScene(kSceneName))
        engine::log::warnf("TestScene: no scene '{}' to load", kSceneName);
}

void TestScene::reflect(engine::Reflection<TestScene>& r) {
    r.method("restartScene", &TestScene::restartScene);
}

RIDGELINE_COMPONENT(TestScene, "TestScene");

}  // namespace SingleSceneTemplate
