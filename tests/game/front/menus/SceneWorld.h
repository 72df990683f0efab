#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderOptions.h"
#include "engine/scene/SceneManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scene_world {

// A headless game as the app builds it, on a fresh save directory: every module the menu scenes use,
// scenes and prefabs from the shipped data, scripted input, and the process-wide game state reset.
// restart() ends the "process" and starts another on the same save directory.
class SceneWorld : public ::testing::Test {
protected:
    explicit SceneWorld(engine::RenderBackend render = engine::RenderBackend::Null);
    ~SceneWorld() override;

    engine::World& world() { return *world_; }
    engine::SceneManager& scenes() { return *scenes_; }
    engine::ScriptedInput& input() { return *input_; }

    void restart();
    // Loads a scene now and runs its first frame.
    void load(const std::string& scene);
    void frames(int n = 1);
    // Game and real time advance together at the default time scale.
    void seconds(float s);

    // The active object with this path from a scene root ("Root/Child/..."), or null.
    engine::GameObject* find(const std::string& path) const;
    // The first active object with this tag, searched in every root (the service overlay included).
    engine::GameObject* tagged(const std::string& tag) const;
    bool shown(const std::string& path) const { return find(path) != nullptr; }
    std::string text(const std::string& path) const;

    // Presses and releases the active button with this tag through the UI's pointer routing; false
    // (with a test failure) when there is none or something else lies on top of it.
    bool press(const std::string& tag);
    // The same for the active button at this path.
    bool pressPath(const std::string& path);
    // Waits until the interstitial may be closed, then closes it; false when none is showing.
    bool closeAdvert();

    int storedInt(const std::string& key, int def = 0) const;
    void storeInt(const std::string& key, int value) const;

    std::vector<int> interstitialRequests() const;
    std::vector<std::string> analyticsEvents() const;
    const std::vector<std::string>& openedAddresses() const { return *opened_; }
    int quitRequests() const { return *quits_; }

    testing_support::TempDir saveDir;

private:
    void start();
    void stop();
    bool pressObject(engine::GameObject* go, const std::string& what);

    engine::RenderBackend renderBackend_;
    std::unique_ptr<engine::World> world_;
    engine::SceneManager* scenes_ = nullptr;
    engine::ScriptedInput* input_ = nullptr;
    std::shared_ptr<std::vector<std::string>> opened_ = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<int> quits_ = std::make_shared<int>(0);
};

}  // namespace scene_world
