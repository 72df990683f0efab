/*
 * Checks the reference for null so that screens need not.
 */
#include "game/level/gameplay/ScreenText.h"

namespace game {

void ScreenText::set(const engine::Ref<engine::Text>& field, const std::string& value) {
    if (engine::Text* text = field.get()) text->setText(value);
}

}  // namespace game
