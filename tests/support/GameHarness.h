#pragma once

#include "app/Application.h"
#include "app/DataLocation.h"
#include "app/LevelStart.h"
#include "app/Options.h"
#include "app/ScriptedPresses.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
class Button;
class ScriptedInput;
}  // namespace engine

namespace testing_support {

// The real game, headless: the app with every engine module, the repository's data, a fresh save
// directory, and input from a script. Scenario tests load scenes, press on-screen buttons through the
// UI pointer routing, step the clock and read what the player would see and what was stored.
//
// The calls into the app library are defined in this header: test binaries link that library ahead of
// this one, so the references must come from the test's own objects.
class GameHarness {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // Steps that wait for something give up after this much game time.
    static constexpr double kPatience = 60.0;
    static constexpr int kAdvertFinger = 7;

    // `dataDir` empty: $RIDGELINE_DATA_DIR, else the source tree's data folder.
    explicit GameHarness(std::string dataDir = {}) : log_(std::make_unique<engine::log::Capture>()) {
        app::Options options;
        options.headless = true;
        options.saveDir = saveDir_.str();
        options.dataDir = chooseDataDir(std::move(dataDir));
        options.dt = kFrameTime;
        app_ = std::make_unique<app::Application>(options);
        std::string error;
        if (!app_->init(error)) throw std::runtime_error("the game did not start: " + error);
        prepare();
        app::LevelStart::watch(world());
    }
    ~GameHarness() {
        app_.reset();
        app::Application::setReportExtender({});
    }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    app::Application& application() { return *app_; }
    engine::World& world() { return app_->world(); }
    engine::ScriptedInput& input() { return *input_; }
    const TempDir& saveDir() const { return saveDir_; }
    const engine::log::Capture& log() const { return *log_; }

    // Switches now, outside the frame loop.
    bool loadScene(const std::string& name) { return app_->scenes().loadSceneImmediately(world(), name); }
    // What `ridgeline --level N --mode M` does: level index (from 0) and mode "day", "snow" or "night",
    // then the loading scene.
    bool startLevel(int levelIndex, const std::string& mode) {
        app::Options options;
        options.level = levelIndex + 1;
        options.mode = mode;
        app::LevelStart::apply(options);
        return loadScene("LoadingScene");
    }
    // startLevel, then frames until the gameplay scene runs.
    bool startLevelAndWait(int levelIndex, const std::string& mode) {
        return startLevel(levelIndex, mode) && waitForScene("GamePlayScene");
    }
    std::string activeScene() const { return app_->scenes().activeScene(); }

    void frame() { frames(1); }
    void frames(int count);
    // Frames until this much game time has passed; stops early while the game is paused (time scale 0)
    // for longer than `seconds` of real frame time.
    void seconds(double gameSeconds);
    // Frames for this much wall-clock frame time, whatever the time scale.
    void realSeconds(double seconds);
    // Frames until `done` holds, at most `maxRealSeconds` of frame time; false when it never held.
    bool stepUntil(const std::function<bool()>& done, double maxRealSeconds = kPatience);
    bool waitForScene(const std::string& name, double maxRealSeconds = kPatience);

    // Pointer down and up at the centre of the first active, interactable button with this tag, then
    // the two frames that route them. False when no such button is active.
    bool press(const std::string& tag) {
        engine::Button* button = app::ScriptedPresses::findActiveButton(world(), tag);
        if (!button) return false;
        app::ScriptedPresses::press(*input_, *button);
        frames(2);
        return true;
    }
    // The same for the button on the object at a scene path ("/UI/HUD/Fire").
    bool pressPath(const std::string& path) {
        engine::Button* button = activeButtonAt(path);
        if (!button) return false;
        app::ScriptedPresses::press(*input_, *button);
        frames(2);
        return true;
    }
    // Waits until the built-in advert card may be closed and closes it with its button, as a player
    // would; false when no advert is up.
    bool dismissAdvert();
    // Walks the pad's focus ring with the d-pad to this button, a press at a time towards it; false when
    // it cannot get there.
    bool focusPad(engine::Button& target);
    // A finger from `from` to `to` (screen pixels, origin bottom-left) in `steps` moves, a frame each.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8, int finger = 1);

    // An object by scene path ("/Root/Child"), active or not; null when absent.
    engine::GameObject* find(const std::string& path) const;
    template <typename T>
    T* component(const std::string& path) const {
        engine::GameObject* go = find(path);
        return go ? go->getComponent<T>() : nullptr;
    }
    bool isActive(const std::string& path) const;
    // The Text on the object at `path`; empty when there is none.
    std::string text(const std::string& path) const;

    int storedInt(const std::string& key, int fallback = 0) const;
    void storeInt(const std::string& key, int value);

    bool logged(const std::string& needle) const { return log_->contains(needle); }
    std::size_t errorsLogged() const;

private:
    static std::string chooseDataDir(std::string dataDir) {
        if (!dataDir.empty()) return dataDir;
        return app::defaultGameDataDir().string();
    }
    // A new game: session state and services as a fresh process has them, input from a script.
    void prepare();
    engine::Button* activeButtonAt(const std::string& path) const;

    TempDir saveDir_;
    std::unique_ptr<engine::log::Capture> log_;
    std::unique_ptr<app::Application> app_;
    engine::ScriptedInput* input_ = nullptr;
    std::size_t errorsAtStart_ = 0;
};

}  // namespace testing_support
