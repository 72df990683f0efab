#pragma once

#include "engine/audio/AudioOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace menus_test {

// A settings store in a fresh save directory, installed as the game's store for as long as it lives.
struct SavedStore {
    testing_support::TempDir dir;
    SavedStore();
    ~SavedStore();
    // Another connection to the same file, as the next run of the game would open it.
    std::unique_ptr<engine::SettingsStore> reopen() const;
};

// A headless world as the game runs it: the store above, audio (null output unless a test asks for the
// loopback device), the shipped input bindings driven by a script, the UI, and the shipped prefabs.
class MenuWorld : public ::testing::Test {
protected:
    explicit MenuWorld(engine::AudioOptions audio = engine::AudioOptions::nullOutput());
    ~MenuWorld() override;

    engine::GameObject* instantiate(const std::string& prefab);
    engine::GameObject* child(engine::GameObject* root, const std::string& path) const;
    template <typename T>
    T* component(engine::GameObject* root, const std::string& path) const {
        engine::GameObject* go = child(root, path);
        return go ? go->getComponent<T>() : nullptr;
    }
    void frame(int n = 1);
    // A finger press and release on the middle of a widget, through the UI routing.
    void tap(engine::GameObject* widget);
    void tapAt(engine::Vec2 screen);
    // The screen point at fractions (0..1, 0..1) of a widget's rect.
    engine::Vec2 pointIn(engine::GameObject* widget, engine::Vec2 fraction);
    // Opened addresses, captured instead of starting a browser.
    const std::vector<std::string>& opened() const { return *opened_; }

    SavedStore store;
    engine::World world;
    engine::ScriptedInput* input = nullptr;

private:
    std::shared_ptr<std::vector<std::string>> opened_ = std::make_shared<std::vector<std::string>>();
};

// Voices that are sounding, by object name.
std::vector<std::string> soundingVoices(engine::World& world);

}  // namespace menus_test
