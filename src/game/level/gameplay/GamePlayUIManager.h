#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/weapon/SliderController.h"

#include <string>

namespace game {

// The in-level HUD: bullets, kills, zoom factor and health, and the action and pause buttons, which it
// turns into process-wide events for the level controller.
class GamePlayUIManager : public engine::Component {
public:
    static inline engine::Event<void(engine::GameObject*)> OnButtonDown;
    static inline engine::Event<void(engine::GameObject*)> OnButtonUp;
    static inline engine::Event<void()> OnPauseBtnEvent;

    engine::Ref<engine::Text> clipText;
    engine::Ref<engine::Text> killCountText;
    engine::Ref<engine::Text> zoomFactorText;
    engine::Ref<engine::Image> healthBarFiller;
    engine::Ref<engine::GameObject> healthBar;
    engine::Ref<engine::GameObject> bloodImage;
    engine::Ref<engine::GameObject> mirrorImage;
    engine::Ref<SliderController> _sliderController;

    void ButtonDown(engine::GameObject* obj);
    void ButtonUp(engine::GameObject* obj);
    void pauseButtonAction();

    // "Ammo", "Kills" or "ZoomFactor"; any other key changes nothing.
    void UpdateText(const std::string& str, const std::string& value);
    void updateRemainingBullets(int clipSize, int remainingBullets);
    void UpdateHealthFiller(float value);

    static void reflect(engine::Reflection<GamePlayUIManager>& r);
};

}  // namespace game
