/*
 * Names the scenes and object paths that the gameplay scenarios look up, as inline strings with
 * one definition shared by every including file, and builds a level's path from its index.
 */
#pragma once

#include <cstdio>
#include <string>

// Where the gameplay scene keeps what the scenarios look at.
namespace scenario {

inline const std::string kGameplay = "GamePlayScene";
inline const std::string kLoading = "LoadingScene";
inline const std::string kObjective = "/UI/ObjectiveScreen";
inline const std::string kObjectiveText = "/UI/ObjectiveScreen/Panel/Objective";
inline const std::string kObjectiveCoins = "/UI/ObjectiveScreen/Panel/Coins";
inline const std::string kObjectiveXp = "/UI/ObjectiveScreen/Panel/XP";
inline const std::string kHud = "/UI/HUD";
inline const std::string kPause = "/UI/PauseScreen";
inline const std::string kPauseText = "/UI/PauseScreen/Panel/Objective";
inline const std::string kComplete = "/UI/LevelComplete";
inline const std::string kFail = "/UI/LevelFail";
inline const std::string kHeader = "/Header";

// "/Levels/Level01" for level index 0.
inline std::string levelPath(int index) {
    // Room for any int: 13 characters of text, at most 11 for the number and the closing zero make
    // 25.
    char name[32];
    // Numbers start at one and are padded to two digits, so index 8 gives Level09 and index 9
    // gives Level10.
    std::snprintf(name, sizeof name, "/Levels/Level%02d", index + 1);
    return name;
}

}  // namespace scenario
