#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "kit/PlayerVitals.h"

namespace game {

// On the player: turns the named axes and buttons of data/input.json, and the HUD's fire, reload and
// zoom buttons, into the flat flags and values the weapon, the scope, the camera and the kit read every
// frame. "Hold" flags are true while the input is down, "press" flags only on the frame it goes down.
class InputControl : public engine::Component {
public:
    engine::Ref<kit::PlayerVitals> FPSPlayerComponent;

    bool fireHold = false;
    bool firePress = false;
    bool reloadPress = false;
    bool fireModePress = false;
    bool jumpHold = false;
    bool jumpPress = false;
    bool crouchHold = false;
    bool proneHold = false;
    bool sprintHold = false;
    bool zoomHold = false;
    bool zoomPress = false;
    bool leanLeftHold = false;
    bool leanRightHold = false;
    bool useHold = false;
    bool usePress = false;
    bool usePressUp = false;
    bool toggleCameraHold = false;
    bool toggleCameraDown = false;
    bool grenadeHold = false;
    bool deadzonePress = false;
    bool meleePress = false;
    bool flashlightPress = false;
    bool holsterPress = false;
    bool dropPress = false;
    bool bulletTimePress = false;
    bool moveHold = false;
    bool movePress = false;
    bool throwHold = false;
    bool helpPress = false;
    bool menuPress = false;
    bool pausePress = false;
    bool selectNextPress = false;
    bool selectPrevPress = false;
    bool selectGrenPress = false;
    bool selectWeap1Press = false;
    bool selectWeap2Press = false;
    bool selectWeap3Press = false;
    bool selectWeap4Press = false;
    bool selectWeap5Press = false;
    bool selectWeap6Press = false;
    bool selectWeap7Press = false;
    bool selectWeap8Press = false;
    bool selectWeap9Press = false;
    bool selectWeap0Press = false;
    float mouseWheel = 0;
    bool leftHold = false;
    bool rightHold = false;
    bool forwardHold = false;
    bool backHold = false;
    float moveXButton = 0;
    float moveYButton = 0;
    // Radial dead zone of the two sticks.
    float deadzone = 0.15f;
    engine::Vec2 moveInput{0};
    engine::Vec2 lookInput{0};
    float moveX = 0;
    float moveY = 0;
    float lookX = 0;
    float lookY = 0;
    bool xboxDpadLeftHold = false;
    bool xboxDpadRightHold = false;
    bool xboxDpadUpHold = false;
    bool xboxDpadDownHold = false;
    bool xboxDpadLeftPress = false;
    bool xboxDpadRightPress = false;
    bool xboxDpadUpPress = false;
    bool xboxDpadDownPress = false;
    // The HUD buttons, as the last button-down or button-up left them.
    bool fireHoldUI = false;
    bool reloadHoldUI = false;
    // The scope is in use: the zoom slider or the HUD zoom button.
    bool zooming_now = false;

    // Called by the level controller for the HUD's button-down and button-up events; the button is told
    // by its tag ("FireButton", "ReloadButton", "ZoomButton").
    void ButtonDown(engine::GameObject* obj);
    void ButtonUp(engine::GameObject* obj);

    // Small stick deflections give a fine turn, large ones a fast one.
    float AccelerateInput(float input) const;
    // A stick vector with the radial dead zone applied.
    engine::Vec2 applyDeadzone(engine::Vec2 stick) const;

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    // Settles before the weapon, the scope and the camera read it in the same frame.
    int updateOrder() const override { return -100; }

    static void reflect(engine::Reflection<InputControl>& r);

private:
    // Edges of one direction-pad axis: the positive and negative directions' held and pressed flags.
    struct PadAxis {
        bool& positiveHold;
        bool& negativeHold;
        bool& positivePress;
        bool& negativePress;
        bool& positiveState;
        bool& negativeState;
    };
    static void readPadAxis(float value, PadAxis axis);
    // The HUD flag a button sets, by its tag; null for other buttons.
    bool* flagOfButton(const engine::GameObject* obj);
    void readButtons();
    void mouseShot(engine::Vec2 position);

    bool xbdpLstate = false;
    bool xbdpRstate = false;
    bool xbdpUstate = false;
    bool xbdpDstate = false;
    // A click on the look surface since the last update: one frame of fire.
    bool mouseShotPending_ = false;
};

}  // namespace game
