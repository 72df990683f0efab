#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

#include <vector>

namespace game {

class InputControl;

// The look rig: clamps the yaw and pitch that the drag accumulates to the level's limits and turns the
// rig smoothly towards them every frame, in real time even while bullet time slows the game.
class SmoothMouseLook : public engine::Component {
public:
    // One level's look limits in degrees, by level index.
    struct Constraint {
        int minX = -360;
        int maxX = 360;
        int minY = -85;
        int maxY = 85;

        static void reflect(engine::StructReflection<Constraint>& r);
    };

    // Yaw about the world's up axis and pitch, in degrees; written by the drag.
    float rotationX = 0;
    float rotationY = 0;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -85;
    float maximumY = 85;
    // Smoothing factor per 1/60 s.
    float smoothSpeed = 0.35f;
    float sensitivity = 1;
    float sensitivityAmt = 4;
    std::vector<Constraint> constraint;
    engine::Quat originalRotation{1, 0, 0, 0};
    // The clamped pitch, for the weapon.
    float inputY = 0;
    float recoilX = 0;
    float recoilY = 0;
    // A shot's kick through the scope, degrees upwards; it eases back to the aim by itself.
    float scopeKick = 0;
    bool thirdPerson = false;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<engine::Transform> myTransform;
    bool isTouchMoved = false;
    // Set by a mouse or pad turn made this frame: the rig takes the angles at once instead of gliding.
    bool followAtOnce = false;
    bool dzAiming = false;

    void touchBegin(engine::Vec2 position);
    void touchmove(engine::Vec2 position);
    void touchend(engine::Vec2 position);

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    static void reflect(engine::Reflection<SmoothMouseLook>& r);

private:
    void findPlayer();
    void applyLevelLimits();
};

}  // namespace game
