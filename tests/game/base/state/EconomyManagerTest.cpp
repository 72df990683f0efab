/*
 * Composes small GameData.json texts, writes them to a temporary data directory and checks what
 * EconomyManager holds once it has loaded them. The helpers build upgrades, guns and levels from
 * the inside out, and the fixture writes the text and runs the load. Since the manager's arrays
 * outlive a load, several cases load twice on purpose to see what the second load replaces and
 * what it leaves. Log output is read through a Capture, which must be created before the call
 * whose messages are checked. The last case switches to the shipped data and checks that its
 * figures fit together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/base/state/EconomyManager.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"

namespace {

using SingleSceneTemplate::EconomyManager;
using SingleSceneTemplate::WeaponModel;

// The comma depends on text already being in the result, so an empty first part would leave no
// separator: {"", "a"} gives "a". An empty list gives an empty text, which the callers turn into
// "[]".
std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ",") + part;
    return out;
}

// Figures are passed as JSON texts, so that a case can write 500, "500" or 2.5.
std::string upgrade(const std::string& zoom, const std::string& range, const std::string& fireRate,
                    const std::string& clipSize, const std::string& price) {
    return R"({"Zoom":)" + zoom + R"(,"Range":)" + range + R"(,"FireRate":)" + fireRate + R"(,"ClipSize":)" +
           clipSize + R"(,"Price":)" + price + "}";
}

// The id is quoted here, unlike the figures, and it is not escaped, so it must not contain a quote
// or a backslash. The name is derived from it: gun("7", ...) is named "Gun 7".
std::string gun(const std::string& id, const std::vector<std::string>& upgrades) {
    return R"({"id":")" + id + R"(","Name":"Gun )" + id + R"(","Upgrades":[)" + join(upgrades) + "]}";
}

// All four arguments are texts, so a swapped pair still compiles. level("4", "90", "80", "3")
// means 4 kills, 90 XP, 80 coins and recommended gun 3.
std::string level(const std::string& killCount, const std::string& xp, const std::string& coins,
                  const std::string& recommended) {
    return R"({"KillCount":)" + killCount + R"(,"XP":)" + xp + R"(,"Coins":)" + coins +
           R"(,"RecommendedWeapon":)" + recommended + "}";
}

// Guns and levels arrive as finished JSON, objectives as plain words. With three empty lists the
// result is still a valid document, and the cases use it to empty the catalogue.
std::string gameData(const std::vector<std::string>& guns, const std::vector<std::string>& objectives,
                     const std::vector<std::string>& levels) {
    std::vector<std::string> quoted;
    // dump() adds the quotes and escapes special characters, so any UTF-8 objective text gives
    // valid JSON.
    for (const std::string& text : objectives) quoted.push_back(nlohmann::json(text).dump());
    return R"({"Shop":{"Weapons":[)" + join(guns) + R"(]},"LevelsData":{"Objectives":[)" + join(quoted) +
           R"(],"Economy":[)" + join(levels) + "]}}";
}

// The two upgrades differ in price, 0 and 500, so a price lookup that picks the wrong upgrade
// shows up.
const std::string sniper =
    gun("sniper_01", {upgrade("6", "400", "1.3", "5", "0"), upgrade("6", "440", "1.25", "6", "500")});
const std::string assault = gun("assault_01", {upgrade("3", "150", "0.1", "30", "0")});
const std::vector<std::string> threeObjectives{"First", "Second", "Third"};
const std::vector<std::string> threeLevels{level("1", "100", "150", "1"), level("2", "150", "225", "1"),
                                           level("6", "200", "300", "2")};
// Constants in one source file are initialised from top to bottom, so this one must stay below the
// guns, objectives and levels it is built from.
const std::string goodData = gameData({sniper, assault}, threeObjectives, threeLevels);

// The search resumes one character after the start of a match, so overlapping matches count too:
// "aa" occurs twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& needle) {
    std::size_t count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

// The member initialisers copy the manager's arrays at the moment an object is made. A Snapshot
// kept from before a load therefore stays as it was, while a new Snapshot{} reads the present
// state, and comparing the two shows whether anything changed.
struct Snapshot {
    std::vector<WeaponModel::Weapon> weapons = EconomyManager::_weaponsEconomyModels();
    std::vector<std::string> objectives = EconomyManager::_objectiveTxts();
    std::vector<std::int32_t> kills = EconomyManager::_killCountArr();
    std::vector<std::int32_t> xp = EconomyManager::_xpArr();
    std::vector<std::int32_t> coins = EconomyManager::_coinsArr();
    std::vector<std::int32_t> recommended = EconomyManager::_recommendedWeaponArr();
    bool operator==(const Snapshot&) const = default;
};

class EconomyManagerTest : public ::testing::Test {
protected:
    // The old directory is saved before anything can fail, because TearDown runs even after a
    // failed assertion here. The data directory must also be switched before load(), which writes
    // into dir_ but leaves it to the manager to find the file.
    void SetUp() override {
        previousDataDir_ = engine::Resources::dataDir();
        engine::Resources::setDataDir(dir_.path());
        // The catalogue is process-wide: start every case from an empty one.
        ASSERT_TRUE(load(gameData({}, {}, {})));
    }
    void TearDown() override { engine::Resources::setDataDir(previousDataDir_); }

    // Overwrites the one file and passes on the loader's result. It does not clear the catalogue,
    // so a second call within a case shows what a load does on top of an earlier one.
    bool load(const std::string& text) {
        dir_.write("GameData.json", text);
        return EconomyManager::loadGameEconomy();
    }

    testing_support::TempDir dir_;
    std::string previousDataDir_;
};

TEST_F(EconomyManagerTest, FiguresWrittenAsStringsLoadLikeNumbers) {
    // The same upgrade is written twice, first with bare numbers and then with quoted ones, so
    // comparing the two entries covers every field that their equality looks at.
    const std::string both = gun("7", {upgrade("6", "400.5", "1.3", "5", "500"),
                                       upgrade(R"("6")", R"("400.5")", R"("1.3")", R"("5")", R"("500")")});
    ASSERT_TRUE(load(gameData(
        {both}, {"x"}, {level("3", "120", "450", "2"), level(R"("3")", R"("120")", R"("450")", R"("2")")})));
    // This refers into the catalogue itself, so no further load may run while it is in use.
    const auto& upgrades = EconomyManager::_weaponsEconomyModels().at(0).weaponAtributes;
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[0], upgrades[1]);
    EXPECT_EQ(upgrades[1].PRICE(), 500);
    EXPECT_FLOAT_EQ(upgrades[1].range, 400.5f);
    EXPECT_FLOAT_EQ(upgrades[1].fireRate, 1.3f);
    // An id made of digits must stay text and not turn into a number.
    EXPECT_EQ(EconomyManager::_weaponsEconomyModels()[0].id, "7");
    for (int n : {0, 1}) {
        EXPECT_EQ(EconomyManager::killCount(n), 3);
        EXPECT_EQ(EconomyManager::xp(n), 120);
        EXPECT_EQ(EconomyManager::coins(n), 450);
        EXPECT_EQ(EconomyManager::recommendedWeapon(n), 2);
    }
}

// One broken document with its expected outcome. The logged text is just the path and the reason,
// as the test adds the prefix and the ending. The three counts say how many entries must survive,
// and the table fills the fields by position, so their order matters.
struct Fault {
    const char* name;
    std::string text;
    std::string logged;
    std::size_t guns, objectives, levels;
};

TEST_F(EconomyManagerTest, ADataFaultAbandonsTheLoadKeepingWhatWasReadBeforeIt) {
    // Guns are read first, then objectives, then levels, and the counts follow from that. In
    // "fractional kill count" the second level is bad, so both guns, all three objectives and the
    // first level remain. A gun or level with a bad field is dropped whole. Whole numbers are
    // judged by how they are written, so 2.0 is refused although its value is whole.
    const std::vector<Fault> faults{
        {"fractional price", gameData({sniper, gun("b", {upgrade("6", "1", "1", "5", "2.5")})}, {}, {}),
         R"(Shop/Weapons[1]/Upgrades[0]/Price: "2.5" is not a 32-bit whole number)", 1, 0, 0},
        {"whole price written as a fraction",
         gameData({gun("a", {upgrade("6", "1", "1", "5", "2.0")})}, {}, {}),
         R"(Shop/Weapons[0]/Upgrades[0]/Price: "2.0" is not a 32-bit whole number)", 0, 0, 0},
        {"fractional kill count",
         gameData({sniper, assault}, threeObjectives, {threeLevels[0], level("2.5", "1", "1", "1")}),
         R"(LevelsData/Economy[1]/KillCount: "2.5" is not a 32-bit whole number)", 2, 3, 1},
        {"fractional XP in a string", gameData({sniper}, threeObjectives, {level("1", R"("2.5")", "1", "1")}),
         R"(LevelsData/Economy[0]/XP: "2.5" is not a 32-bit whole number)", 1, 3, 0},
        {"coins beyond 32 bits",
         gameData({sniper}, {}, {threeLevels[0], threeLevels[1], level("1", "1", "3000000000", "1")}),
         R"(LevelsData/Economy[2]/Coins: "3000000000" is not a 32-bit whole number)", 1, 0, 2},
        {"exponent recommended gun", gameData({sniper}, {}, {level("1", "1", "1", "1e0")}),
         R"(LevelsData/Economy[0]/RecommendedWeapon: "1e0" is not a 32-bit whole number)", 1, 0, 0},
        {"zoom that is no number", gameData({gun("a", {upgrade(R"("wide")", "1", "1", "5", "0")})}, {}, {}),
         R"(Shop/Weapons[0]/Upgrades[0]/Zoom: "wide" is not a decimal number)", 0, 0, 0},
        {"missing gun name", gameData({sniper, R"({"id":"b","Upgrades":[]})"}, {}, {}),
         "Shop/Weapons[1]/Name is missing", 1, 0, 0},
        {"missing upgrades", gameData({R"({"id":"a","Name":"A"})"}, {}, {}),
         "Shop/Weapons[0]/Upgrades is missing", 0, 0, 0},
        {"missing XP",
         gameData({sniper, assault}, threeObjectives,
                  {threeLevels[0], threeLevels[1], R"({"KillCount":1,"Coins":1,"RecommendedWeapon":1})"}),
         "LevelsData/Economy[2]/XP is missing", 2, 3, 2},
        {"missing levels data", R"({"Shop":{"Weapons":[)" + sniper + "]}}", "LevelsData is missing", 1, 0, 0},
        {"objectives not an array", R"({"Shop":{"Weapons":[]},"LevelsData":{"Objectives":"x","Economy":[]}})",
         "LevelsData/Objectives is not an array", 0, 0, 0},
        {"objective that is no text",
         R"({"Shop":{"Weapons":[]},"LevelsData":{"Objectives":["a",{}],"Economy":[]}})",
         "LevelsData/Objectives[1] is not a text or a number", 0, 1, 0},
        {"root that is no object", "[]", "(root) is not an object", 0, 0, 0},
        {"negative price", gameData({sniper, gun("b", {upgrade("6", "1", "1", "5", "-500")})}, {}, {}),
         "Shop/Weapons[1]/Upgrades[0]/Price: -500 is below the least allowed, 0", 1, 0, 0},
        {"negative coins", gameData({sniper}, {}, {threeLevels[0], level("1", "1", R"("-1")", "1")}),
         "LevelsData/Economy[1]/Coins: -1 is below the least allowed, 0", 1, 0, 1},
        {"negative XP", gameData({sniper}, {}, {level("1", "-2147483648", "1", "1")}),
         "LevelsData/Economy[0]/XP: -2147483648 is below the least allowed, 0", 1, 0, 0},
        {"no kill needed", gameData({sniper}, {}, {level("0", "1", "1", "1")}),
         "LevelsData/Economy[0]/KillCount: 0 is below the least allowed, 1", 1, 0, 0},
        {"negative kill count", gameData({sniper}, {}, {threeLevels[0], level("-3", "1", "1", "1")}),
         "LevelsData/Economy[1]/KillCount: -3 is below the least allowed, 1", 1, 0, 1},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // Without this reset, steps that the faulty load never reaches would still show entries of
        // the previous row and the counts would be wrong. It comes before the Capture so that its
        // own messages stay out of the checked log.
        ASSERT_TRUE(load(gameData({}, {}, {})));
        engine::log::Capture log;
        EXPECT_FALSE(load(fault.text));
        EXPECT_TRUE(log.contains("error: GameData: " + fault.logged + "; load abandoned")) << log.text();
        EXPECT_EQ(EconomyManager::_weaponsEconomyModels().size(), fault.guns);
        EXPECT_EQ(EconomyManager::_objectiveTxts().size(), fault.objectives);
        // The parallel level arrays must stay equally long even when the fault comes late in a
        // level. In "missing XP" the third level has a good kill count, yet each array ends with 2
        // entries.
        EXPECT_EQ(EconomyManager::levelCount(), static_cast<int>(fault.levels));
        EXPECT_EQ(EconomyManager::_xpArr().size(), fault.levels);
        EXPECT_EQ(EconomyManager::_coinsArr().size(), fault.levels);
        EXPECT_EQ(EconomyManager::_recommendedWeaponArr().size(), fault.levels);
    }
}

TEST_F(EconomyManagerTest, StepsAfterAFaultKeepTheArraysOfThePreviousLoad) {
    ASSERT_TRUE(load(goodData));
    // The price 0.5 stops the load at the first gun. By then the gun array has been emptied, but
    // "Other" and the empty level list are never reached, so objectives and levels still come from
    // goodData.
    EXPECT_FALSE(load(gameData({gun("c", {upgrade("1", "1", "1", "1", "0.5")})}, {"Other"}, {})));
    EXPECT_TRUE(EconomyManager::_weaponsEconomyModels().empty());
    EXPECT_EQ(EconomyManager::_objectiveTxts(), threeObjectives);
    EXPECT_EQ(EconomyManager::_killCountArr(), (std::vector<std::int32_t>{1, 2, 6}));
}

TEST_F(EconomyManagerTest, AFileThatIsNotJsonOrIsMissingChangesNothing) {
    ASSERT_TRUE(load(goodData));
    const Snapshot before;
    // The texts are a document cut in half, an empty file, a good document with a stray brace
    // after it, and 100000 arrays opened but not closed. The last one must be refused like the
    // others and not exhaust the stack. In contrast to a data fault, nothing may be emptied here.
    for (const std::string& text :
         {goodData.substr(0, goodData.size() / 2), std::string{}, goodData + "}", std::string(100000, '[')}) {
        engine::log::Capture log;
        EXPECT_FALSE(load(text));
        EXPECT_TRUE(log.contains("error: GameData: not a JSON document")) << log.text();
        EXPECT_EQ(Snapshot{}, before);
    }
    // The loader is called directly from here on, because the load() helper would write the file
    // again.
    std::filesystem::remove(dir_ / "GameData.json");
    engine::log::Capture log;
    EXPECT_FALSE(EconomyManager::loadGameEconomy());
    EXPECT_TRUE(log.contains("error: GameData: resource not found")) << log.text();
    EXPECT_EQ(Snapshot{}, before);
}

TEST_F(EconomyManagerTest, AFractionalKillCountLeavesLevelZeroPlayable) {
    engine::log::Capture log;
    // The fault is in the first level, so no level is loaded, but the objectives were stored
    // before it. That is why objectiveText(0) below gives a real text while the other readers fall
    // back.
    EXPECT_FALSE(load(gameData({sniper}, threeObjectives, {level("1.5", "100", "150", "1")})));
    EXPECT_EQ(EconomyManager::levelCount(), 0);
    // The fallback is 1 kill and not 0, in line with the least kill count the loader accepts.
    EXPECT_EQ(EconomyManager::killCount(0), 1);
    EXPECT_EQ(EconomyManager::coins(0), 0);
    EXPECT_EQ(EconomyManager::xp(0), 0);
    EXPECT_EQ(EconomyManager::recommendedWeapon(0), 1);
    EXPECT_EQ(EconomyManager::objectiveText(0), "First");
    // This warning comes from reading killCount(0) above, not from the load, so the reads must
    // come first.
    EXPECT_TRUE(log.contains("warn: GameData: _killCountArr has no entry for level index 0 (0 loaded)"))
        << log.text();
}

// Ties a reader to the array name it logs. Results are held as text so that number readers and the
// objective reader fit in one table.
struct IndexedRead {
    const char* array;
    std::function<std::string(int)> read;
    std::string inRange;
    std::string fallback;
};

TEST_F(EconomyManagerTest, ReadsPastAShortLoadGiveSafeDefaultsAndLogOncePerReaderAndLoad) {
    const std::string shortData = gameData({assault}, {"Only"}, {level("4", "90", "80", "3")});
    const std::vector<IndexedRead> reads{
        {"_killCountArr", [](int n) { return std::to_string(EconomyManager::killCount(n)); }, "4", "1"},
        {"_xpArr", [](int n) { return std::to_string(EconomyManager::xp(n)); }, "90", "0"},
        {"_coinsArr", [](int n) { return std::to_string(EconomyManager::coins(n)); }, "80", "0"},
        {"_recommendedWeaponArr", [](int n) { return std::to_string(EconomyManager::recommendedWeapon(n)); },
         "3", "1"},
        {"_objectiveTxts", [](int n) { return EconomyManager::objectiveText(n); }, "Only", ""},
    };
    ASSERT_TRUE(load(shortData));
    // In each pass every reader is asked for one good index and three bad ones, 1, 19 and -1, yet
    // may log just once. The new Capture starts counting from zero, and the reload at the end of
    // the pass makes the readers report again in the next one.
    for (int pass = 0; pass < 2; ++pass) {
        engine::log::Capture log;
        for (const IndexedRead& r : reads) {
            SCOPED_TRACE(r.array);
            EXPECT_EQ(r.read(0), r.inRange);
            EXPECT_EQ(r.read(1), r.fallback);
            EXPECT_EQ(r.read(19), r.fallback);
            EXPECT_EQ(r.read(-1), r.fallback);
            EXPECT_EQ(occurrences(log.text(), std::string(r.array) + " has no entry"), 1u) << log.text();
        }
        // A new load may be short in a new way, so it reports again.
        ASSERT_TRUE(load(shortData));
    }
}

TEST_F(EconomyManagerTest, GunPricesComeFromTheUpgradeListAndAreAbsentPastIt) {
    ASSERT_TRUE(load(gameData({sniper, gun("empty", {})}, {}, {})));
    engine::log::Capture log;
    // A price of 0 is a real price and must stay distinct from nullopt, which means that there is
    // no such gun or upgrade.
    EXPECT_EQ(EconomyManager::weaponPrice(0, 0), 0);
    EXPECT_EQ(EconomyManager::weaponPrice(0, 1), 500);
    // This has to be checked before the failing lookups below, since the captured log keeps
    // growing.
    EXPECT_FALSE(log.contains("no price"));
    // The four misses are an upgrade past the list, a gun without upgrades, a gun past the end and
    // a negative gun. Together they may log one message.
    EXPECT_EQ(EconomyManager::weaponPrice(0, 2), std::nullopt);
    EXPECT_EQ(EconomyManager::weaponPrice(1, 0), std::nullopt);
    EXPECT_EQ(EconomyManager::weaponPrice(2, 0), std::nullopt);
    EXPECT_EQ(EconomyManager::weaponPrice(-1, 0), std::nullopt);
    EXPECT_EQ(occurrences(log.text(), "no price for gun"), 1u) << log.text();
}

TEST_F(EconomyManagerTest, ObjectivesAndEconomyKeepTheirOwnLengths) {
    // Three objectives meet two levels, and neither list is cut or padded to match the other.
    // Index 2 therefore has an objective, "Third", but its kill count falls back to 1.
    ASSERT_TRUE(load(gameData({sniper}, threeObjectives, {threeLevels[0], threeLevels[1]})));
    EXPECT_EQ(EconomyManager::_objectiveTxts().size(), 3u);
    EXPECT_EQ(EconomyManager::levelCount(), 2);
    engine::log::Capture log;
    EXPECT_EQ(EconomyManager::objectiveText(2), "Third");
    EXPECT_FALSE(log.contains("has no entry"));
    EXPECT_EQ(EconomyManager::killCount(2), 1);
    EXPECT_TRUE(log.contains("_killCountArr has no entry for level index 2 (2 loaded)")) << log.text();
}

TEST_F(EconomyManagerTest, LoadedGunsCarryNoDescriptionButPrintTheLine) {
    ASSERT_TRUE(load(gameData({sniper, gun("empty", {})}, {}, {})));
    const auto& weapons = EconomyManager::_weaponsEconomyModels();
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_TRUE(weapons[0].description.empty());
    EXPECT_EQ(weapons[0].ToString(),
              "ID : sniper_01\nName : Gun sniper_01\nDescription : \n"
              "Upgrade 0 : Zoom 6, Range 400, FireRate 1.3, ClipSize 5, Price 0\n"
              "Upgrade 1 : Zoom 6, Range 440, FireRate 1.25, ClipSize 6, Price 500\n");
    EXPECT_TRUE(weapons[1].weaponAtributes.empty());
    // A gun without upgrades prints an empty line where the upgrade lines would be, hence the two
    // line breaks at the end.
    EXPECT_EQ(weapons[1].ToString(), "ID : empty\nName : Gun empty\nDescription : \n\n");
}

TEST_F(EconomyManagerTest, EachLoadReplacesTheArraysRatherThanAddingToThem) {
    ASSERT_TRUE(load(goodData));
    // Taken after the first load. If loads added up, the second one would give four guns and six
    // levels, and the comparison would fail.
    const Snapshot first;
    ASSERT_TRUE(load(goodData));
    EXPECT_EQ(Snapshot{}, first);
    EXPECT_EQ(first.weapons.size(), 2u);
    EXPECT_EQ(first.kills.size(), 3u);
    // A smaller catalogue must also shrink the arrays: two guns become one, and three levels
    // become the single one with 6 kills.
    ASSERT_TRUE(load(gameData({assault}, {"One"}, {threeLevels[2]})));
    EXPECT_EQ(EconomyManager::_weaponsEconomyModels().at(0).id, "assault_01");
    EXPECT_EQ(EconomyManager::_objectiveTxts(), std::vector<std::string>{"One"});
    EXPECT_EQ(EconomyManager::_killCountArr(), std::vector<std::int32_t>{6});
}

TEST_F(EconomyManagerTest, TheShippedGameDataLoadsFully) {
    // Replaces the temporary directory for this case, and TearDown restores the earlier one. The
    // load() helper is not used because it would write to the temporary directory, which is no
    // longer read.
    engine::Resources::setDataDir(testing_support::shippedDataDir());
    engine::log::Capture log;
    ASSERT_TRUE(EconomyManager::loadGameEconomy());
    EXPECT_FALSE(log.contains("error:")) << log.text();

    const auto& weapons = EconomyManager::_weaponsEconomyModels();
    ASSERT_EQ(weapons.size(), 8u);
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        SCOPED_TRACE(weapons[i].id);
        // rfind with start position 0 can match at the very beginning alone, so this is a prefix
        // test. Indices 0 to 4 must be snipers and 5 to 7 assault guns.
        EXPECT_EQ(weapons[i].id.rfind(i < 5 ? "sniper_" : "assault_", 0), 0u);
        EXPECT_FALSE(weapons[i].name.empty());
        ASSERT_FALSE(weapons[i].weaponAtributes.empty());
        for (const auto& a : weapons[i].weaponAtributes) {
            EXPECT_GE(a.price, 0);
            EXPECT_GT(a.range, 0);
            EXPECT_GT(a.fireRate, 0);
            EXPECT_GE(a.clipSize, 1);
        }
        if (i < 5) {
            EXPECT_GE(weapons[i].weaponAtributes[0].zoom, 6);
            EXPECT_LE(weapons[i].weaponAtributes[0].zoom, 12);
        }
    }
    // The first gun of each kind, at index 0 and index 5, must cost nothing.
    EXPECT_EQ(EconomyManager::weaponPrice(0, 0), 0);
    EXPECT_EQ(EconomyManager::weaponPrice(5, 0), 0);

    ASSERT_EQ(EconomyManager::_objectiveTxts().size(), 20u);
    ASSERT_EQ(EconomyManager::levelCount(), 20);
    // Playing the Day levels once, from the welcome bonus, pays for each recommended gun in time.
    const int welcomeBonus = 1000;
    int earned = welcomeBonus;
    int previousRecommended = 1;
    for (int n = 0; n < 20; ++n) {
        SCOPED_TRACE("level index " + std::to_string(n));
        EXPECT_FALSE(EconomyManager::objectiveText(n).empty());
        EXPECT_GE(EconomyManager::killCount(n), 1);
        EXPECT_GT(EconomyManager::coins(n), 0);
        EXPECT_GT(EconomyManager::xp(n), 0);
        const int recommended = EconomyManager::recommendedWeapon(n);
        // The recommended number counts from 1, may not fall from one level to the next, and stays
        // within the five sniper guns.
        EXPECT_GE(recommended, previousRecommended);
        EXPECT_LE(recommended, 5);
        int gunsCost = 0;
        // Because the number counts from 1, a recommendation of 2 adds up guns 0 and 1, that is,
        // every sniper up to and including the recommended one. A missing price would count as
        // free, but the loop above has already required each gun to have an upgrade.
        for (int g = 0; g < recommended; ++g) gunsCost += EconomyManager::weaponPrice(g, 0).value_or(0);
        // Checked before this level's coins are added, since the gun must be affordable before the
        // level is played.
        EXPECT_GE(earned, gunsCost);
        earned += EconomyManager::coins(n);
        previousRecommended = recommended;
    }
    // The readers hide gaps behind fallback values, so the log is what shows that each index had a
    // real entry.
    EXPECT_FALSE(log.contains("has no entry")) << log.text();
}

}  // namespace
