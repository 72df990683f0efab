/*
 * Pins the texts and numbers of the game's constants: fail hints, stored keys, button tags and
 * scene names. Most checks are tables of expected values walked in a loop without any set-up, so a
 * constant changed by mistake shows up as a failing row. A new constant needs a row of its own to
 * be covered.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "game/base/state/Constants.h"

namespace {

using SingleSceneTemplate::Constants;
using Hint = Constants::LevelFailHintEnum;
using Scene = Constants::SceneNameEnum;

TEST(ConstantsTest, FailHintTextsAreTheFailScreensTexts) {
    // Plain numbers are cast to the enum so that values without a hint can be tried too. 4 and 5
    // share one text, as do 3 and 13, while 14, 15, 100 and -1 give an empty text rather than an
    // error.
    const std::vector<std::pair<int, std::string_view>> cases{
        {0, "You are DEAD, The Hunter Becomes the HUNTED"},
        {1, "You MISSED the HEADSHOT, TRY AGAIN."},
        {2, "You KILLED an Innocent Bystander"},
        {3, "You Killed the Wrong Animal!"},
        {4, "You are Too SLOW, Pick UP the PACE!"},
        {5, "You are Too SLOW, Pick UP the PACE!"},
        {6, "You cannot kill Police Officers!"},
        {7, "You wasted the Bullet!"},
        {8, "Watch out for the Sniper!"},
        {9, "Rescue The Hostage First!"},
        {10, "Too Slow. Animals are hidden now."},
        {11, "The Drone has captured your location. You are DOOMED"},
        {12, "You failed to make it look like an Accident"},
        {13, "You Killed the Wrong Animal!"},
        {14, ""},
        {15, ""},
        {100, ""},
        {-1, ""},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Constants::LevelFailHintTexts(static_cast<Hint>(value)), text) << "hint " << value;
    }
}

TEST(ConstantsTest, FailHintEnumeratorsKeepTheirValues) {
    EXPECT_EQ(Constants::LevelFailHintTexts(Hint::ANIMAL_ESCAPED),
              Constants::LevelFailHintTexts(Hint::HUNTER_CAME_BACK));
    // OTHER_ANIMAL is 13, whose text in the table above is also that of 3.
    EXPECT_EQ(Constants::LevelFailHintTexts(Hint::WRONG_GUY),
              Constants::LevelFailHintTexts(Hint::OTHER_ANIMAL));
    // The table above goes by number, so these lines fix which name stands at its first text, at 7
    // and at its last text.
    EXPECT_EQ(static_cast<int>(Hint::PLAYER_DEATH), 0);
    EXPECT_EQ(static_cast<int>(Hint::WASTED_BULLET), 7);
    EXPECT_EQ(static_cast<int>(Hint::OTHER_ANIMAL), 13);
}

TEST(ConstantsTest, StoredKeysAreTheTextsSaveFilesHold) {
    // On the left is the constant, on the right the text used as key in storage. The spelling on
    // the right has to stay, "equiepdWeapon" included: a changed key would no longer find the
    // value saved under the old one. A member's name may differ from its text, as MOD_SELECTED and
    // "DAY_MOD_SELECTED" show.
    const std::vector<std::pair<std::string, std::string_view>> keys{
        {Constants::coins, "Coins"},
        {Constants::xp, "XP"},
        {Constants::kills, "Kills"},
        {Constants::quality, "Quality"},
        {Constants::sound, "Sound"},
        {Constants::music, "Music"},
        {Constants::rateUs, "RateUs"},
        {Constants::rateCount, "RateCount"},
        {Constants::levelsUnlocked, "LevelsUnlocked"},
        {Constants::UnlockedSnowLevels, "UnlockedSnowLevels"},
        {Constants::UNlockedNightLevels, "UnlockedNightLevels"},
        {Constants::WELCOME_BONUS, "WELCOME_BONUS"},
        {Constants::KEY_EQUIPED_WEAPON, "equiepdWeapon"},
        {Constants::KEY_EQUIPED_WEAPON_ASSULT, "equiepdWeaponAssult"},
        {Constants::KEY_WEAPON_PURCHASED + std::to_string(0), "KEY_WEAPON_PURCHASED0"},
        {Constants::KEY_UPGRADE_INDEX_WEAPON + std::to_string(7), "KEY_UPGRADE_INDEX_WEAPON7"},
        {Constants::MOD_SELECTED, "DAY_MOD_SELECTED"},
        {Constants::gun, "Gun"},
        {Constants::chapterUnlocked, "ChapterUnlocked"},
        {Constants::firstKill, "FirstKill"},
        {Constants::firstHeadshot, "FirstHeadshot"},
        {Constants::showAdLevelFailComplete, "ShowAdLevelFailComplete"},
        {Constants::showAdLevelPause, "ShowAdLevelPause"},
        {Constants::KEY_WEAPON_PURCHASED_ASSULT, "KEY_WEAPON_PURCHASED_ASSULT"},
    };
    // Two of the constants are prefixes and are checked with an index added: KEY_WEAPON_PURCHASED
    // with 0 gives "KEY_WEAPON_PURCHASED0".
    for (const auto& [key, text] : keys) EXPECT_EQ(key, text);
}

// #field turns the member's name into text, so a row compares name and value without the name
// being written twice. Odd spellings count as well: TAG_BTN_LSPlAY has a lower-case l in its value
// too.
#define TAG_CASE(field) std::pair<std::string_view, std::string>(#field, Constants::field)

TEST(ConstantsTest, EveryButtonTagIsItsOwnName) {
    const std::vector<std::pair<std::string_view, std::string>> tags{
        TAG_CASE(TAG_BTN_LVLEND_NEXT),     TAG_CASE(TAG_BTN_LVLEND_HOME),     TAG_CASE(TAG_BTN_LVLEND_RETRY),
        TAG_CASE(TAG_BTN_OBJECTIVE_START), TAG_CASE(TAG_BTN_PAUSE_RESUME),    TAG_CASE(TAG_BTN_PAUSE_RESTART),
        TAG_CASE(TAG_BTN_PAUSE_HOME),      TAG_CASE(TAG_BTN_STORE_PREV_WEPN), TAG_CASE(TAG_BTN_MMPLAY),
        TAG_CASE(TAG_BTN_MMSTORE),         TAG_CASE(TAG_BTN_MMABOUTUS),       TAG_CASE(TAG_BTN_ABOUTUS_BACK),
        TAG_CASE(TAG_BTN_LSBACK),          TAG_CASE(TAG_BTN_LSPlAY),          TAG_CASE(TAG_BTN_STBACK),
        TAG_CASE(TAG_BTN_STORE_NEXT_WEPN),
    };
    for (const auto& [name, text] : tags) EXPECT_EQ(text, name);
}

TEST(ConstantsTest, SceneEnumeratorsNameTheScenesTheyLoad) {
    // 7 has no scene name, so the lookup falls back to the number as text.
    const std::vector<std::pair<Scene, std::string_view>> cases{
        {Scene::LoadingScene, "LoadingScene"},
        {Scene::MenuScene, "MenuScene"},
        {Scene::GamePlayScene, "GamePlayScene"},
        {Scene::SplashScene, "SplashScene"},
        {static_cast<Scene>(7), "7"},
    };
    for (const auto& [scene, name] : cases) EXPECT_EQ(Constants::sceneName(scene), name);
    // The numbers are fixed as well as the names, so reordering these enumerators fails here even
    // when the names still match.
    EXPECT_EQ(static_cast<int>(Scene::LoadingScene), 0);
    EXPECT_EQ(static_cast<int>(Scene::GamePlayScene), 2);
    EXPECT_EQ(static_cast<int>(Scene::SplashScene), 3);
}

}  // namespace
