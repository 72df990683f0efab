#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "game/level/gameplay/LevelResult.h"

namespace game {

// A level-end screen; the scene has one for completion and one for failure. It only shows: the level's
// outcome decides, pays and hands the complete screen its figures.
class LevelCompleteFail : public engine::Component {
public:
    static inline engine::Event<void(engine::GameObject*)> OnLevelEndBtnEvent;

    engine::Ref<engine::Text> txt_xp;
    engine::Ref<engine::Text> txt_coins;
    engine::Ref<engine::Text> txt_failHint;
    engine::Ref<engine::Text> headCount;
    engine::Ref<engine::Text> bodyCount;

    void showLevelComplete(const LevelResult& result);
    void showLevelFail();
    void LevelCompleteFail_ButtonAction(engine::GameObject* btn);

    static void reflect(engine::Reflection<LevelCompleteFail>& r);
};

}  // namespace game
