#pragma once

#include <string>

namespace game {

// What the objective screen shows for the level about to start.
struct ObjectiveScreenModel {
    std::string objectiveTxt;
    int coins = 0;
    int rewardXP = 0;
};

}  // namespace game
