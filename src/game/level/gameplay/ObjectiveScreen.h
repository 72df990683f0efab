#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "game/level/gameplay/ObjectiveScreenModel.h"

namespace game {

// The screen shown before a level starts: the level's objective and rewards, and the start button.
// The controller gives it its model before it enables the screen.
class ObjectiveScreen : public engine::Component {
public:
    static inline engine::Event<void(engine::GameObject*)> onOBJbuttonclick;

    engine::Ref<engine::Text> objectiveText;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> xpText;
    ObjectiveScreenModel _dataModel;

    void onEnable() override;
    void buttonClick(engine::GameObject* btn);

    static void reflect(engine::Reflection<ObjectiveScreen>& r);
};

}  // namespace game
