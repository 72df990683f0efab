#pragma once

#include <string>

#include "engine/core/FieldCodec.h"

namespace SingleSceneTemplate {

// The vocabulary both scenes share: settings-store keys, button tags, scene names and fail hints.
// Key texts are what existing save files hold, misspellings included, so they must never change.
class Constants {
public:
    static inline const std::string coins = "Coins";
    static inline const std::string xp = "XP";
    static inline const std::string kills = "Kills";
    static inline const std::string quality = "Quality";
    static inline const std::string sound = "Sound";
    static inline const std::string music = "Music";
    static inline const std::string rateUs = "RateUs";
    static inline const std::string rateCount = "RateCount";
    static inline const std::string levelsUnlocked = "LevelsUnlocked";
    static inline const std::string UnlockedSnowLevels = "UnlockedSnowLevels";
    static inline const std::string UNlockedNightLevels = "UnlockedNightLevels";
    static inline const std::string WELCOME_BONUS = "WELCOME_BONUS";
    static inline const std::string KEY_EQUIPED_WEAPON = "equiepdWeapon";
    static inline const std::string KEY_EQUIPED_WEAPON_ASSULT = "equiepdWeaponAssult";
    // The two per-gun keys are prefixes: the store index follows in decimal ("KEY_WEAPON_PURCHASED0").
    static inline const std::string KEY_WEAPON_PURCHASED = "KEY_WEAPON_PURCHASED";
    static inline const std::string KEY_UPGRADE_INDEX_WEAPON = "KEY_UPGRADE_INDEX_WEAPON";
    static inline const std::string MOD_SELECTED = "DAY_MOD_SELECTED";

    static inline const std::string gun = "Gun";
    static inline const std::string chapterUnlocked = "ChapterUnlocked";
    static inline const std::string firstKill = "FirstKill";
    static inline const std::string firstHeadshot = "FirstHeadshot";
    static inline const std::string showAdLevelFailComplete = "ShowAdLevelFailComplete";
    static inline const std::string showAdLevelPause = "ShowAdLevelPause";
    static inline const std::string KEY_WEAPON_PURCHASED_ASSULT = "KEY_WEAPON_PURCHASED_ASSULT";

    static inline const std::string TAG_BTN_LVLEND_NEXT = "TAG_BTN_LVLEND_NEXT";
    static inline const std::string TAG_BTN_LVLEND_HOME = "TAG_BTN_LVLEND_HOME";
    static inline const std::string TAG_BTN_LVLEND_RETRY = "TAG_BTN_LVLEND_RETRY";
    static inline const std::string TAG_BTN_OBJECTIVE_START = "TAG_BTN_OBJECTIVE_START";
    static inline const std::string TAG_BTN_PAUSE_RESUME = "TAG_BTN_PAUSE_RESUME";
    static inline const std::string TAG_BTN_PAUSE_RESTART = "TAG_BTN_PAUSE_RESTART";
    static inline const std::string TAG_BTN_PAUSE_HOME = "TAG_BTN_PAUSE_HOME";
    static inline const std::string TAG_BTN_STORE_PREV_WEPN = "TAG_BTN_STORE_PREV_WEPN";
    static inline const std::string TAG_BTN_MMPLAY = "TAG_BTN_MMPLAY";
    static inline const std::string TAG_BTN_MMSTORE = "TAG_BTN_MMSTORE";
    static inline const std::string TAG_BTN_MMABOUTUS = "TAG_BTN_MMABOUTUS";
    static inline const std::string TAG_BTN_ABOUTUS_BACK = "TAG_BTN_ABOUTUS_BACK";
    static inline const std::string TAG_BTN_LSBACK = "TAG_BTN_LSBACK";
    static inline const std::string TAG_BTN_LSPlAY = "TAG_BTN_LSPlAY";
    static inline const std::string TAG_BTN_STBACK = "TAG_BTN_STBACK";
    static inline const std::string TAG_BTN_STORE_NEXT_WEPN = "TAG_BTN_STORE_NEXT_WEPN";

    // An enumerator's name is the name of the scene it loads (see sceneName).
    enum class SceneNameEnum : int { LoadingScene = 0, MenuScene = 1, GamePlayScene = 2, SplashScene = 3 };

    enum class LevelFailHintEnum : int {
        PLAYER_DEATH = 0,
        HEADSHOT = 1,
        INNOCENTKILL = 2,
        WRONG_GUY = 3,
        ANIMAL_ESCAPED = 4,
        HUNTER_CAME_BACK = 5,
        POLICE_KILL = 6,
        WASTED_BULLET = 7,
        SNIPER_DEATH = 8,
        RESCUE_HOSTAGE_FIRST = 9,
        WORK_DONE = 10,
        DRONE_CAUGHT = 11,
        EXPLODED_KILL = 12,
        OTHER_ANIMAL = 13,
    };

    // The fail screen's text for `failHint`; empty for a value that names no hint.
    static std::string LevelFailHintTexts(LevelFailHintEnum failHint);

    // The scene `scene` loads; a value that names no scene gives its number, as the enum's own text would.
    static std::string sceneName(SceneNameEnum scene);
};

RIDGELINE_ENUM_NAMES(Constants::SceneNameEnum, {"LoadingScene", 0}, {"MenuScene", 1}, {"GamePlayScene", 2},
                     {"SplashScene", 3})

RIDGELINE_ENUM_NAMES(Constants::LevelFailHintEnum, {"PLAYER_DEATH", 0}, {"HEADSHOT", 1}, {"INNOCENTKILL", 2},
                     {"WRONG_GUY", 3}, {"ANIMAL_ESCAPED", 4}, {"HUNTER_CAME_BACK", 5}, {"POLICE_KILL", 6},
                     {"WASTED_BULLET", 7}, {"SNIPER_DEATH", 8}, {"RESCUE_HOSTAGE_FIRST", 9},
                     {"WORK_DONE", 10}, {"DRONE_CAUGHT", 11}, {"EXPLODED_KILL", 12}, {"OTHER_ANIMAL", 13})

}  // namespace SingleSceneTemplate
