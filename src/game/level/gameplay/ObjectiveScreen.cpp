/*
 * Copies the model into the text fields when the screen is enabled and passes button presses on
 * through a static event.
 */
#include "game/level/gameplay/ObjectiveScreen.h"

#include "game/level/gameplay/ScreenText.h"

#include <string>

namespace game {

// The model is read once per enable, so a later change to _dataModel is not shown until the next
// one.
void ObjectiveScreen::onEnable() {
    ScreenText::set(objectiveText, _dataModel.objectiveTxt);
    ScreenText::set(coinsText, std::to_string(_dataModel.coins));
    ScreenText::set(xpText, std::to_string(_dataModel.rewardXP));
}

void ObjectiveScreen::buttonClick(engine::GameObject* btn) {
    onOBJbuttonclick.raise(btn);
}

void ObjectiveScreen::reflect(engine::Reflection<ObjectiveScreen>& r) {
    r.field("objectiveText", &ObjectiveScreen::objectiveText)
        .field("coinsText", &ObjectiveScreen::coinsText)
        .field("xpText", &ObjectiveScreen::xpText)
        .method("buttonClick", &ObjectiveScreen::buttonClick);
}

RIDGELINE_COMPONENT(ObjectiveScreen, "ObjectiveScreen");

}  // namespace game
