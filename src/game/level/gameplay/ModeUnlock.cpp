/*
 * Maps the stored mode number to the settings key of that mode's unlock counter, and advances the
 * counter through the same lookup, so reading and raising agree on the key.
 */
#include "game/level/gameplay/ModeUnlock.h"

#include "engine/platform/Settings.h"
#include "game/base/state/Constants.h"

namespace game {

using SingleSceneTemplate::Constants;

std::optional<std::string> ModeUnlock::counterKey() {
    return counterKey(engine::settings());
}

std::optional<std::string> ModeUnlock::counterKey(const engine::SettingsStore& store) {
    switch (store.getInt(Constants::MOD_SELECTED, 0)) {
        case 0:
            return Constants::levelsUnlocked;
        case 1:
            return Constants::UnlockedSnowLevels;
        case 2:
            return Constants::UNlockedNightLevels;
        default:
            return std::nullopt;
    }
}

void ModeUnlock::raiseIfHighest(engine::SettingsStore& store, int level) {
    const auto key = counterKey(store);
    // With the counter at 4, level 4 stores 5, while level 3 or a stored mode outside 0 to 2
    // writes nothing.
    if (key && level == store.getInt(*key, 0)) store.setInt(*key, level + 1);
}

}  // namespace game
