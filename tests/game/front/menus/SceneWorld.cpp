/*
 * Runs whole scenes from the game's data without a window and lets tests look at objects and press
 * buttons as a player would. start() resets the process-wide state, opens the settings and
 * installs the modules in a new world, and stop() takes the world and settings down again.
 * restart() runs both on the same save directory, so stored values survive while session state
 * does not. Button presses by tag or by path end in pressObject(), which refuses to touch a
 * covered button.
 */
#include "game/front/menus/SceneWorld.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioOptions.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSystem.h"
#include "engine/motion/MotionModule.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/OpenAddress.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"
#include "game/base/services/AdsUtility.h"
#include "game/base/services/LocalAdService.h"
#include "game/base/services/LocalAnalytics.h"
#include "game/base/services/NativeDialogs.h"
#include "game/base/services/Services.h"
#include "game/base/state/SessionManager.h"

#include <filesystem>

namespace scene_world {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Takes the name without its extension. A path that does not resolve, or that is not a regular
// file, gives nullopt instead of an error.
std::optional<std::filesystem::path> dataFile(const std::string& relative) {
    auto path = engine::Resources::resolveDataPath(relative + ".json");
    if (!path || !std::filesystem::is_regular_file(*path)) return std::nullopt;
    return path;
}

// Depth-first search in which a parent is tested before its children. An inactive object hides its
// whole subtree, and once found is set the remaining calls return at once, across roots as well.
void collect(engine::GameObject& go, const std::string& tag, engine::GameObject*& found) {
    if (found || !go.activeInHierarchy()) return;
    if (go.tag() == tag) {
        found = &go;
        return;
    }
    for (int i = 0; i < go.transform().childCount(); ++i)
        collect(go.transform().child(i)->gameObject(), tag, found);
}

// Tests that change the screen leave it as they found it.
void defaultScreen() {
    engine::Screen::reset();
}

// The session state of a fresh process.
void resetSession() {
    using game::SessionManager;
    SessionManager::isFirstLaunch() = true;
    SessionManager::screenNo() = 0;
    SessionManager::currentLevelNumber() = 0;
    // The settings hold a gun index counted from 0 and the session one counted from 1, so a stored
    // 2 becomes 3 and a missing key gives 1. The settings must already be installed here.
    SessionManager::currentSelectedGunIndex() =
        engine::settings().getInt(SingleSceneTemplate::Constants::KEY_EQUIPED_WEAPON, 0) + 1;
    SessionManager::currentSelectedGunIndexAssult() =
        engine::settings().getInt(SingleSceneTemplate::Constants::KEY_EQUIPED_WEAPON_ASSULT, 0) + 1;
    SessionManager::loadingSceneIndex() = SessionManager::SceneNameEnum::MenuScene;
    SessionManager::LEVEL_END() = false;
    game::AdsUtility::ad_Counter = 0;
    game::Services::reset();
}

}  // namespace

SceneWorld::SceneWorld(engine::RenderBackend render) : renderBackend_(render) {
    // This handler and the quit handler are set once, outside start(), so the recorded addresses
    // and quit requests keep adding up across restart(). Both share ownership of what they write
    // to.
    engine::OpenAddress::setLauncher([opened = opened_](const std::vector<std::string>& argv) {
        opened->push_back(argv.back());
        return true;
    });
    game::NativeDialogs::setQuitHandler([quits = quits_] { ++*quits; });
    start();
}

SceneWorld::~SceneWorld() {
    stop();
    engine::OpenAddress::setLauncher({});
    game::NativeDialogs::setQuitHandler({});
    // The clock override is undone here and not in stop(), so a date set by a test still holds
    // after restart().
    engine::DateTime::setNowOverride(std::nullopt);
}

void SceneWorld::start() {
    defaultScreen();
    // The settings come before resetSession(), which reads the equipped guns from them. The log
    // directory is set after it, because resetSession() also resets the services.
    engine::setSettings(engine::SettingsStore::open(saveDir.str()));
    resetSession();
    game::Services::setStateDir(saveDir.path() / "logs");
    world_ = std::make_unique<engine::World>();
    scenes_ =
        &engine::installScenes(*world_, [](const std::string& name) { return dataFile("scenes/" + name); });
    engine::SceneLoader::setPrefabLocator([](const std::string& name) { return dataFile(name); });
    engine::InputSystem::setConfigFile(engine::Resources::dataDir() + "/input.json");
    engine::installInput(*world_);
    engine::installUi(*world_);
    engine::installMotion(*world_);
    engine::AudioOptions audio = engine::AudioOptions::nullOutput();
    audio.dataDir = engine::Resources::dataDir();
    engine::installAudio(*world_, audio);
    engine::RenderOptions renderOptions;
    renderOptions.backend = renderBackend_;
    engine::installRender(*world_, renderOptions);
    // The input and scene pointers belong to the world just built, so they are fetched anew on
    // each start, and a test must not keep the old ones across restart().
    input_ = &engine::InputSystem::of(*world_)->useScriptedInput();
}

void SceneWorld::stop() {
    // The world goes first, so that its objects are destroyed while the settings are still
    // installed.
    world_.reset();
    engine::setSettings(nullptr);
    defaultScreen();
}

void SceneWorld::restart() {
    stop();
    start();
}

void SceneWorld::load(const std::string& scene) {
    // A failed ASSERT returns only from load(), not from the calling test.
    ASSERT_TRUE(scenes_->loadSceneImmediately(*world_, scene)) << scene;
    frames(1);
}

void SceneWorld::frames(int n) {
    for (int i = 0; i < n; ++i) world_->tick(kFrame);
}

void SceneWorld::seconds(float s) {
    // Adding 0.5 rounds to the nearest frame, so 0.5 s is 30 ticks even if the division comes out
    // just under 30.
    frames(static_cast<int>(s / kFrame + 0.5f));
}

engine::GameObject* SceneWorld::find(const std::string& path) const {
    // "Menu Canvas/Store" splits into the root "Menu Canvas" and the child path "Store". Without a
    // slash, substr() returns the whole path and the root itself is the result.
    const std::string rootName = path.substr(0, path.find('/'));
    engine::GameObject* root = world_->find(rootName);
    if (!root) return nullptr;
    if (rootName.size() == path.size()) return root;
    engine::Transform* t = root->transform().find(path.substr(rootName.size() + 1));
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}

engine::GameObject* SceneWorld::tagged(const std::string& tag) const {
    engine::GameObject* found = nullptr;
    for (engine::GameObject* root : world_->roots()) collect(*root, tag, found);
    return found;
}

std::string SceneWorld::text(const std::string& path) const {
    engine::GameObject* go = find(path);
    auto* t = go ? go->getComponent<engine::Text>() : nullptr;
    // The marker names the path, so a failed comparison shows which object was missing.
    return t ? t->text : std::string("<no text at " + path + ">");
}

bool SceneWorld::press(const std::string& tag) {
    return pressObject(tagged(tag), "tagged " + tag);
}

bool SceneWorld::pressPath(const std::string& path) {
    return pressObject(find(path), "at " + path);
}

bool SceneWorld::pressObject(engine::GameObject* go, const std::string& what) {
    auto* button = go ? go->getComponent<engine::Button>() : nullptr;
    auto* rect = go ? go->getComponent<engine::RectTransform>() : nullptr;
    if (!button || !rect) {
        ADD_FAILURE() << "no active button " << what;
        return false;
    }
    const engine::Vec2 point = rect->screenRect().center();
    engine::PointerTarget* handler = engine::UiSystem::of(*world_)->handlerAt(*world_, point);
    // The touch is sent only if the UI would route this point to the button itself. Without this
    // check, a dialog on top would take the press and the test would fail later for an unclear
    // reason.
    if (handler != button) {
        ADD_FAILURE() << "the button " << what << " is covered by "
                      << (handler ? handler->gameObject().name() : std::string("a widget without a handler"));
        return false;
    }
    input_->touchDown(1, point).nextFrame().touchUp(1, point);
    // One tick for the press and one for the release.
    frames(2);
    return true;
}

bool SceneWorld::closeAdvert() {
    engine::GameObject* close = tagged("TAG_BTN_AD_CLOSE");
    if (!close) return false;
    auto* button = close->getComponent<engine::Button>();
    // Waits at most 600 ticks, 10 seconds of game time, for the close button to become
    // interactable. A missing Button component skips the wait and is reported by press().
    for (int i = 0; i < 600 && button && !button->interactable; ++i) frames(1);
    return press("TAG_BTN_AD_CLOSE");
}

int SceneWorld::storedInt(const std::string& key, int def) const {
    return engine::settings().getInt(key, def);
}

void SceneWorld::storeInt(const std::string& key, int value) const {
    engine::settings().setInt(key, value);
}

std::vector<int> SceneWorld::interstitialRequests() const {
    // Without a local ad service the list is simply empty.
    auto* ads = game::Services::localAds();
    return ads ? ads->interstitialRequests() : std::vector<int>{};
}

std::vector<std::string> SceneWorld::analyticsEvents() const {
    auto* analytics = game::Services::localAnalytics();
    return analytics ? analytics->names() : std::vector<std::string>{};
}

}  // namespace scene_world
