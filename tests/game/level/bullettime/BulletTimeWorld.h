#pragma once

#include "game/world/weapon/ShotWorld.h"

#include <functional>
#include <string>

namespace engine {
class Camera;
}

namespace game {
class Bullet;
class GamePlayManager;
class GamePlayUIManager;
class LevelScript;
}  // namespace game

namespace bullet_time_test {

// The gameplay controller of one level around the rig of ShotWorld, with the HUD, both player cameras,
// the banners, and the shipped bullet waiting at the player's eye under its mount, as the gameplay
// scene holds them. The gun offers its shots to the shipped bullet.
class BulletTimeWorld : public shot_test::ShotWorld {
protected:
    BulletTimeWorld();
    ~BulletTimeWorld() override;

    void build(int levelIndex);
    // The shipped deer straight ahead, its root `distance` from the waiting bullet, its died hook on the
    // controller; listed in the level's targets.
    engine::GameObject* deerAt(float distance);
    engine::GameObject* head(engine::GameObject* deer) const;
    engine::Vec3 headPoint(engine::GameObject* deer) const;
    engine::Vec3 bodyPoint(engine::GameObject* deer) const;
    // Aims at the point and fires once, through the fire button.
    void shootAt(const engine::Vec3& point);
    // Frames until `done` holds; false when this much game time passed first.
    bool untilGameTime(const std::function<bool()>& done, double limit = 30.0);
    void gameSeconds(double s);
    // Nothing of the bullet-time staging has happened.
    void expectNoBulletTime() const;

    game::GamePlayManager* gpm = nullptr;
    game::LevelScript* level = nullptr;
    game::GamePlayUIManager* hud = nullptr;
    engine::Camera* gunCamera = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* bulletObj = nullptr;
    game::Bullet* bullet = nullptr;
    engine::GameObject* headShotBanner = nullptr;
    engine::GameObject* bodyShotBanner = nullptr;
};

}  // namespace bullet_time_test
