/*
 * Sets up and tears down the world of a menu test and turns widget positions into scripted
 * touches. The store member is built before the world and destroyed after it, so settings stay
 * installed for the world's whole life. A tap goes from pointIn() through tapAt() to the scripted
 * input, and takes effect as frame() ticks the world. Failed lookups record a test failure and
 * return null instead of ending the test.
 */
#include "game/front/menus/MenuWorld.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/OpenAddress.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "support/ShippedData.h"

#include <filesystem>

namespace menus_test {

SavedStore::SavedStore() {
    engine::setSettings(engine::SettingsStore::open(dir.str()));
}

// The body runs before dir is destroyed, so the store is uninstalled while its directory still
// exists.
SavedStore::~SavedStore() {
    engine::setSettings(nullptr);
}

std::unique_ptr<engine::SettingsStore> SavedStore::reopen() const {
    return engine::SettingsStore::open(dir.str());
}

MenuWorld::MenuWorld(engine::AudioOptions audio) {
    engine::Screen::reset();
    audio.dataDir = engine::Resources::dataDir();
    engine::installAudio(world, audio);
    engine::installInput(world);
    engine::installUi(world);
    input = &engine::InputSystem::of(world)->useScriptedInput();
    testing_support::useShippedPrefabs();
    // The launcher is process-wide and holds its own copy of the shared pointer, so the list lives
    // as long as the launcher. It records the last argument, so argv must not be empty.
    engine::OpenAddress::setLauncher([opened = opened_](const std::vector<std::string>& argv) {
        opened->push_back(argv.back());
        return true;
    });
}

MenuWorld::~MenuWorld() {
    engine::OpenAddress::setLauncher({});
    engine::Screen::reset();
}

engine::GameObject* MenuWorld::instantiate(const std::string& prefab) {
    engine::GameObject* go = engine::SceneLoader::instantiatePrefab(world, prefab);
    EXPECT_NE(go, nullptr) << prefab;
    return go;
}

engine::GameObject* MenuWorld::child(engine::GameObject* root, const std::string& path) const {
    if (!root) return nullptr;
    engine::Transform* t = root->transform().find(path);
    EXPECT_NE(t, nullptr) << root->name() << "/" << path;
    return t ? &t->gameObject() : nullptr;
}

void MenuWorld::frame(int n) {
    for (int i = 0; i < n; ++i) world.tick(1.0f / 60);
}

void MenuWorld::tap(engine::GameObject* widget) {
    tapAt(pointIn(widget, {0.5f, 0.5f}));
}

void MenuWorld::tapAt(engine::Vec2 screen) {
    // Press and release fall in separate ticks, hence the two frames below.
    input->touchDown(1, screen).nextFrame().touchUp(1, screen);
    frame(2);
}

engine::Vec2 MenuWorld::pointIn(engine::GameObject* widget, engine::Vec2 fraction) {
    auto* rect = widget ? widget->getComponent<engine::RectTransform>() : nullptr;
    EXPECT_NE(rect, nullptr) << (widget ? widget->name() : "no widget");
    if (!rect) return engine::Vec2(-1.0f);
    engine::UiRect r = rect->screenRect();
    // A rect from (100, 40) to (300, 80) at fraction (0.75, 0.5) gives (250, 60).
    return r.min + (r.max - r.min) * fraction;
}

std::vector<std::string> soundingVoices(engine::World& world) {
    std::vector<std::string> out;
    for (engine::GameObject* root : world.roots()) {
        for (auto* voice : root->getComponentsInChildren<engine::AudioSource>(true)) {
            // Two playing sources on objects of the same name list that name twice.
            if (voice->isPlaying()) out.push_back(voice->gameObject().name());
        }
    }
    return out;
}

}  // namespace menus_test
