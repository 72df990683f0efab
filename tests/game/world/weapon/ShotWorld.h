#pragma once

#include "engine/audio/AudioOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/platform/SettingsStore.h"
#include "game/base/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit {
class HitEffects;
class PlayerMotor;
class PlayerVitals;
class SightZoom;
class WeaponRack;
}  // namespace kit

namespace game {
class InputControl;
class WeaponBehavior;
}  // namespace game

namespace shot_test {

// The layers a gun's shot ray sees in the gameplay scene.
engine::LayerMask shotMask();

// What the weapon's process-wide events said, in order, while a recorder lives.
struct EventRecord {
    EventRecord();
    ~EventRecord();

    std::vector<std::string> events;
    // Game time of every reload event.
    std::vector<double> reloadTimes;
    int shots = 0;
    int misses = 0;
    int count(const std::string& event) const;
};

// A headless world with physics, animation and audio, a settings store in memory, a sound manager with
// the shipped effect sounds, and the player rig of the gameplay scene built in code: "FPS Player" with
// its vitals, motor and input control, the main camera 1.6 above it looking along +Z, and one gun on the
// camera. The HUD's fire and reload buttons are objects with their tags, pressed through InputControl.
class ShotWorld : public ::testing::Test {
protected:
    explicit ShotWorld(engine::AudioOptions audio = engine::AudioOptions::nullOutput());
    ~ShotWorld() override;

    // Puts a shipped gun in the rack instead of the one built in code and draws it.
    engine::GameObject* useGunPrefab(const std::string& prefab);
    void frame(int n = 1, float dt = 1.0f / 60.0f);
    void seconds(float s, float dt = 1.0f / 60.0f);
    // Past the first two seconds after the level loads, when no reload may start.
    void settle();
    void press(engine::GameObject* button);
    void release(engine::GameObject* button);
    // One press and release of the fire button, with a few frames between.
    void tapFire();
    void aimAt(const engine::Vec3& point);

    engine::GameObject* box(const std::string& name, const engine::Vec3& position, const engine::Vec3& size,
                            int layer, const std::string& tag = "Untagged");
    // A deer as the target prefab builds it: receiver on the root (layer 15), a body capsule tagged "Flesh"
    // and, under the root's first child, a head capsule tagged "Head".
    engine::GameObject* deer(const engine::Vec3& position, float hitPoints = 100.0f);
    engine::GameObject* deerHead(engine::GameObject* deer) const;
    engine::GameObject* deerBody(engine::GameObject* deer) const;
    engine::Vec3 deerHeadPoint(engine::GameObject* deer) const;
    engine::Vec3 deerBodyPoint(engine::GameObject* deer) const;

    bool sounding(game::SoundManager::FX fx) const;

    engine::World world;
    engine::GameObject* player = nullptr;
    kit::PlayerVitals* vitals = nullptr;
    kit::PlayerMotor* motor = nullptr;
    kit::SightZoom* sightZoom = nullptr;
    kit::WeaponRack* rack = nullptr;
    game::InputControl* input = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* gunObj = nullptr;
    game::WeaponBehavior* gun = nullptr;
    kit::HitEffects* effects = nullptr;
    game::SoundManager* sounds = nullptr;
    engine::GameObject* fireButton = nullptr;
    engine::GameObject* reloadButton = nullptr;
};

}  // namespace shot_test
