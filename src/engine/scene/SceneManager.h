#pragma once

#include "engine/core/System.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A scene load running in the background; the old scene keeps running until it switches.
class AsyncSceneLoad {
public:
    const std::string& sceneName() const { return scene_; }
    bool allowSceneActivation = true;
    bool isDone() const { return done_; }
    // 0.9 while the file is read and activation is held; 1 once the scene runs.
    float progress() const;

private:
    friend class SceneManager;
    std::string scene_;
    std::filesystem::path file_;
    std::shared_future<std::shared_ptr<const nlohmann::json>> document_;  // null when unreadable
    bool done_ = false;
};

// Loads scenes by name. Switches happen at the end of the frame: the old scene is destroyed with its
// disable and destroyed callbacks before the new one wakes.
class SceneManager : public System {
public:
    using Locator = std::function<std::optional<std::filesystem::path>(const std::string& sceneName)>;

    explicit SceneManager(Locator locator) : locate_(std::move(locator)) {}

    static SceneManager* of(World& world);

    // Code after the call still runs on the old scene; false for an unknown or empty name.
    bool loadScene(const std::string& name);
    // A request while another load is pending is ignored and returns the pending one.
    std::shared_ptr<AsyncSceneLoad> loadSceneAsync(const std::string& name);
    // For start-up and tests: switches right away, outside the frame loop.
    bool loadSceneImmediately(World& world, const std::string& name);

    const std::string& activeScene() const { return active_; }
    bool hasPendingLoad() const { return pendingNow_.has_value() || static_cast<bool>(pendingAsync_); }
    bool sceneExists(const std::string& name) const;
    // A background load is waiting only for its allowSceneActivation (a loading screen's hold).
    bool loadHeld() const { return !pendingNow_ && pendingAsync_ && !pendingAsync_->allowSceneActivation; }

    void endFrame(World& world) override;

    // Runs after every switch, once the new scene has woken (the app counts loads, tests wait on it).
    std::function<void(const std::string&)> onSceneLoaded;

private:
    bool switchTo(World& world, const std::string& name, const std::filesystem::path& file,
                  const nlohmann::json* doc);

    Locator locate_;
    std::string active_;
    std::optional<std::string> pendingNow_;
    std::shared_ptr<AsyncSceneLoad> pendingAsync_;
};

}  // namespace engine
