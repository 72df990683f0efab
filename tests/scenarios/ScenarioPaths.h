/*
 * Gives the scenario tests one place for the scene names and object paths they look up, along with
 * the level count and the mode names. Longer paths are built from shorter ones, so a changed
 * parent carries through to its children.
 */
#pragma once

#include <cstdio>
#include <string>
#include <vector>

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
inline const std::string kPlayer = "/tovanFPSMain/FPS Player";
// The paths built from others must stay below them, since these strings are initialised in the
// order they are defined.
inline const std::string kLookRig = kPlayer + "/LookRig";
inline const std::string kMainCamera = kLookRig + "/Main Camera";
inline const std::string kSlider = kHud + "/ZoomSlider";
inline const std::string kZoomText = kSlider + "/Factor";
inline const std::string kScope = kHud + "/ZoomScope";

// The game's levels and modes.
inline constexpr int kLevelCount = 20;
inline const std::vector<std::string> kModes{"day", "snow", "night"};

// "/Levels/Level01" for level index 0.
inline std::string levelPath(int index) {
    // The index counts from 0 and the names from 1, padded to two digits: 0 gives Level01 and 9
    // gives Level10. The fixed part takes 13 characters, so the number and the closing null fit
    // easily in 32.
    char name[32];
    std::snprintf(name, sizeof name, "/Levels/Level%02d", index + 1);
    return name;
}

}  // namespace scenario
