#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// The player's own keys for the named buttons, laid over the defaults of data/input.json and kept in
// the settings store as one JSON object of key lists under "InputBindings" ({"Fire": ["k", "pad a"]}).
// Only the buttons the player changed are stored; "reset to defaults" drops them all.
class ControlBindings {
public:
    static inline const std::string kKey = "InputBindings";
    // Raised after the keys in force changed.
    static inline engine::Event<void()> onChanged;

    // Lays the stored keys over the defaults. A stored text that is not such an object, or names no
    // known button, is logged and left out.
    static void applyStored(engine::World& world);
    // `key` becomes the one keyboard-or-mouse key of every button of `buttons`, or their one pad button
    // when it is a pad button; the buttons keep their keys of the other kind.
    static void rebind(engine::World& world, const std::vector<std::string>& buttons, const std::string& key);
    static void resetToDefaults(engine::World& world);

    // The keys of `button` in force, pad buttons or the others.
    static std::vector<std::string> keysOf(engine::World& world, const std::string& button, bool pad);
    static bool isPadKey(const std::string& key);
    // How a box shows keys: "LEFT CLICK / SPACE", "RIGHTSHOULDER", or "-" for none.
    static std::string describe(const std::vector<std::string>& keys);
};

}  // namespace game
