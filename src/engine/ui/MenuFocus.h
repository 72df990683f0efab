#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {

class InputSystem;
class UiTree;
class World;

// A game pad walks the buttons of whatever screen is up: the d-pad or the left stick moves a focus ring
// to the nearest reachable button in that direction, a press key (A) clicks it. While any focusable
// button is on screen the pad belongs to the menus: its buttons and sticks are kept from the named
// buttons and axes, so a menu's A is no jump and its stick no look. Buttons named in `unfocusable`
// (the HUD's) never take the ring, so in play the pad is the game's.
class MenuFocus {
public:
    std::vector<std::string> upKeys, downKeys, leftKeys, rightKeys, pressKeys;
    std::string stickX, stickY;  // pad axes, y down as the pad reports it
    std::vector<std::string> unfocusable;
    std::vector<std::string> defaultButtons;

    static MenuFocus fromJson(const nlohmann::json& doc);

    void update(World& world, UiTree& tree, InputSystem& input);
    Button* focused() const { return focus_.get(); }
    // A pointer press hands the screen back to the pointer: the ring goes until the pad is used again.
    void clear() { focus_.reset(); }

private:
    std::vector<Button*> candidates(World& world, UiTree& tree) const;
    Vec2 direction(InputSystem& input);
    static Button* nearest(const std::vector<Button*>& from, Button& at, Vec2 dir);

    Ref<Button> focus_;
    Vec2 stickWas_{0};
};

}  // namespace engine
