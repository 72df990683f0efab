#pragma once

#include <optional>
#include <string>

namespace engine {
class SettingsStore;
}

namespace game {

// Each mode (0 Day, 1 Snow, 2 Night) unlocks its levels under its own stored counter: the number of the
// highest level the player may start, counted from 0.
class ModeUnlock {
public:
    // The counter of the stored mode ("DAY_MOD_SELECTED"), none for a value that names no mode.
    static std::optional<std::string> counterKey(const engine::SettingsStore& store);
    static std::optional<std::string> counterKey();
    // Opens the next level when `level` is the highest one unlocked in the stored mode; replaying an
    // older level opens nothing. Written through `store`, so a caller's transaction can hold it.
    static void raiseIfHighest(engine::SettingsStore& store, int level);
};

}  // namespace game
