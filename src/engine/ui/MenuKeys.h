#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Button;
class InputSystem;
class UiTree;
class World;

// Keys that work a screen the way a click would: a confirm key (Enter, Space) clicks the screen's
// default button, a back key (Escape, the platform back key) its back button. Which buttons those are
// is data (data/menu-keys.json): tags or object names, so one list serves every scene. Only a button a
// pointer could reach counts (the topmost widget at its centre, interactable), so a dialog's buttons
// win over the screen behind it and a covered button is never pressed blind. A key that pressed a
// button is claimed: "Fire" on Space or "Pause" on Escape do not see it as well.
class MenuKeys {
public:
    std::vector<std::string> confirmKeys;
    std::vector<std::string> backKeys;
    std::vector<std::string> defaultButtons;
    std::vector<std::string> backButtons;

    static MenuKeys fromJson(const nlohmann::json& doc);
    // The file's document; a missing or broken file logs one line and gives null (no key presses).
    static nlohmann::json read(const std::filesystem::path& file);
    // The names listed under `key` of a menu-keys document; anything but a list of strings gives none.
    static std::vector<std::string> names(const nlohmann::json& doc, const char* key);

    void update(World& world, UiTree& tree, InputSystem& input) const;

    // The topmost reachable button whose tag or name is in `names`, or null.
    static Button* reachable(World& world, UiTree& tree, const std::vector<std::string>& names);

private:
    static bool pressedAny(const InputSystem& input, const std::vector<std::string>& keys,
                           std::string& which);
};

}  // namespace engine
