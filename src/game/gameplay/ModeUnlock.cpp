/*
 * Maps the stored mode to its own unlock counter and moves that counter up by one when its current
 * top level is passed.
 */
#include "game/gameplay/ModeUnlock.h"

#include "engine/platform/Settings.h"
#include "game/state/Constants.h"

namespace game {

using SingleSceneTemplate::Constants;

std::optional<std::string> ModeUnlock::counterKey() {
    switch (engine::settings().getInt(Constants::MOD_SELECTED, 0)) {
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

void ModeUnlock::raiseIfHighest(int level) {
    const auto key = counterKey();
    // With the counter at 4, level 4 stores 5 and level 2 changes nothing. An unset counter reads
    // as 0, so level 0 stores 1.
    if (key && level == engine::settings().getInt(*key, 0)) engine::settings().setInt(*key, level + 1);
}

}  // namespace game
