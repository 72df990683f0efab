#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "kit/PlayerVitals.h"

#include <vector>

namespace engine {
class Animation;
}

namespace game {

class InputControl;
class TouchScriptNavy;
class WeaponBehavior;

// Beside the gun's WeaponBehavior: turns the zoom slider's value into the gun's scope field of view and
// the scope view. Above the bottom of the slider the player looks through the scope: the overlay
// shows, the gun's own camera hides, the look rig breathes and the drag turns finer with the zoom.
class WeaponBehaviourExtention : public engine::Component {
public:
    // Element 0 is the field of view at the top of the slider.
    std::vector<float> zoomFOVUPGArr;
    engine::Ref<WeaponBehavior> weaponBehaviorComponent;
    engine::Ref<engine::GameObject> fpsPlayer;
    engine::Ref<kit::PlayerVitals> fpsPlayerScript;
    engine::Ref<engine::GameObject> zoomScopeImage;
    // Its first child carries the breathing clip "BreathEffect".
    engine::Ref<TouchScriptNavy> touchScriptNavy;
    // Field of view swept by the slider, and the one just above its bottom.
    float zoomDiff = 0;
    float defaultZoom = 0;
    bool isZoom = false;

    void SliderController_onSliderValueChange(float sliderValue);
    void WeaponBehavior_onReloadingWeapon(bool startOrEnd);

    void onEnable() override;
    void onDisable() override;
    void start() override;

    static void reflect(engine::Reflection<WeaponBehaviourExtention>& r);

private:
    void listenToSlider();
    void findCollaborators();
    InputControl* input() const;
    engine::GameObject* weaponCamera() const;
    engine::Animation* breathAnimation() const;
    // The overlay shown and the weapon camera hidden, or the other way round.
    void showScope(bool scoped);

    bool started_ = false;
};

}  // namespace game
