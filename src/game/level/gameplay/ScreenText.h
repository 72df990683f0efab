#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// Writes to a screen's text field when the scene wired one; an unwired field is left out.
class ScreenText {
public:
    static void set(const engine::Ref<engine::Text>& field, const std::string& value);
};

}  // namespace game
