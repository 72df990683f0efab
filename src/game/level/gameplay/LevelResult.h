#pragma once

namespace game {

// What the complete screen shows of a finished level: the rewards paid and the shots counted.
struct LevelResult {
    int xp = 0;
    int coins = 0;
    int headShots = 0;
    int bodyShots = 0;
};

}  // namespace game
