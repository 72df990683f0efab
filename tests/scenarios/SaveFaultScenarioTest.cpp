/*
 * Starts the game on a save folder prepared in advance, then checks what the menu shows, what is
 * logged and what ends up on disk. Each test fills the save through a settings store in an inner
 * block, so that this handle is gone before the file is altered by SQL, raw bytes or write
 * protection. `openMenuOn` then points the game at that folder and brings it to the menu. Stores
 * opened again at the end read back what really reached the file.
 */
#include "GameplayScenario.h"
#include "MenuScenario.h"

#include "engine/platform/Settings.h"
#include "game/base/services/SaveProblemNotice.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "support/TempDir.h"
#include "support/WriteProtect.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The game started on a save file that the test prepared beforehand: a welcome bonus left open, values
// of the wrong type, a damaged page, a file that cannot be written.
namespace {

namespace fs = std::filesystem;
using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;
using testing_support::GameHarness;
using testing_support::TempDir;
using namespace menu_scenario;

const std::string kCoinsShown = "/HeaderFooter/Header/Coins/Value";
const std::string kXpShown = "/HeaderFooter/Header/XP/Value";

// Rows as a hand edit or an older build would leave them, written past the store.
void writeRaw(const TempDir& save, const std::string& sql) {
    // An ASSERT here only returns from this helper, so the calling test runs on after a failed
    // open.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((save / "settings.db").c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message stays null when the statement succeeds, and sqlite3_free accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Reads the bytes unchanged, for comparing two states of a file. A file that cannot be opened
// gives an empty string, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game, with its store moved to the prepared save, on the menu.
void openMenuOn(GameHarness& game, const TempDir& save) {
    // The store has to be swapped after the harness exists and before the menu loads, so that the
    // menu reads its totals from the prepared save.
    engine::setSettings(engine::SettingsStore::open(save.str()));
    ASSERT_TRUE(game.loadScene(kMenu));
    game.frame();
    closeAdvert(game);
}

game::SaveProblemNotice* notice() {
    return game::ServiceOverlay::component<game::SaveProblemNotice>();
}

TEST(SaveFaultScenario, AWelcomeBonusLeftOpenComesBackUntilItIsCollectedAndPaysOnce) {
    // Declared first and so destroyed last, after the games and store handles declared below it.
    TempDir save;
    {
        auto store = engine::SettingsStore::open(save.str());
        store->setInt(Constants::coins, 250);
        store->setInt(Constants::rateUs, 1);
        store->setInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
    }
    // Each pass destroys its game at the closing brace with the popup still up. The second pass
    // therefore shows that leaving neither pays the bonus nor marks it as collected.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start << ", leaving with the popup up");
        GameHarness game;
        openMenuOn(game, save);
        EXPECT_TRUE(game.isActive(kWelcome));
        EXPECT_EQ(game.storedInt(Constants::WELCOME_BONUS), 0);
        EXPECT_EQ(game.text(kCoinsShown), "250");
    }
    {
        GameHarness game;
        openMenuOn(game, save);
        ASSERT_TRUE(game.isActive(kWelcome));
        ASSERT_TRUE(game.press("TAG_BTN_WELCOME_COLLECT"));
        // The 250 coins saved at the start plus a bonus of 1000.
        EXPECT_EQ(game.text(kCoinsShown), "1250");
    }
    // The collecting game is gone by now, so these values come from the save and not from a
    // running scene.
    auto saved = engine::SettingsStore::open(save.str());
    EXPECT_EQ(saved->getInt(Constants::coins, 0), 1250);
    EXPECT_EQ(saved->getInt(Constants::WELCOME_BONUS, 0), 1);
    // Gives up this handle before the next game opens the same file.
    saved.reset();
    GameHarness game;
    openMenuOn(game, save);
    // The collected bonus must not be offered again, and the total stays at 1250, so it was paid
    // once.
    EXPECT_FALSE(game.isActive(kWelcome));
    EXPECT_EQ(game.text(kCoinsShown), "1250");
}

TEST(SaveFaultScenario, TotalsStoredWithAnotherTypeAreShownAndAnUnreadableOneIsNamedAndKept) {
    TempDir save;
    {
        auto store = engine::SettingsStore::open(save.str());
        store->setInt(Constants::WELCOME_BONUS, 1);
        store->setInt(Constants::rateUs, 1);
    }
    // The statement creates no table, so it depends on the store above having set up the file.
    // Coins arrive as text and XP as a real, both of which convert to whole numbers. The Kills
    // value is 2 to the power of 40, far above the 2147483647 that a 32-bit int can hold.
    writeRaw(
        save,
        "INSERT INTO settings VALUES('Coins', 3, '4321'), ('XP', 2, 640.0), ('Kills', 1, 1099511627776)");
    GameHarness game;
    openMenuOn(game, save);
    EXPECT_EQ(game.text(kCoinsShown), "4321");
    EXPECT_EQ(game.text(kXpShown), "640");
    EXPECT_TRUE(game.logged("'Kills' holds integer 1099511627776, which is not an int")) << game.log().text();

    // Nothing was written over it by just starting; a level's payout then stores proper integers.
    ASSERT_TRUE(game.startLevelAndWait(0, "day"));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    scenario::completeLevel(game);
    // The converted values are the base for the payout: coins become 4321 plus the level's reward,
    // and XP 640 plus its own.
    EXPECT_EQ(game.storedInt(Constants::coins), 4321 + EconomyManager::coins(0));
    EXPECT_EQ(game.storedInt(Constants::xp), 640 + EconomyManager::xp(0));
    // The unreadable total adds nothing, so after the payout only this level's kills are stored.
    EXPECT_EQ(game.storedInt(Constants::kills), EconomyManager::killCount(0));
}

TEST(SaveFaultScenario, ADamagedSaveKeepsTheRowsThatStillReadAndTheGameGoesOnFromThem) {
    TempDir save;
    {
        auto store = engine::SettingsStore::open(save.str());
        store->batch([](engine::SettingsStore& s) {
            s.setInt(Constants::coins, 4321);
            s.setInt(Constants::levelsUnlocked, 5);
            s.setInt(Constants::WELCOME_BONUS, 1);
            s.setInt(Constants::rateUs, 1);
            // Rows enough to fill pages after the game's own keys (lower-case keys sort after them).
            for (int i = 0; i < 400; ++i) s.setString("pad" + std::to_string(1000 + i), std::string(64, 'p'));
        });
    }
    {
        // Opening for both reading and writing keeps the existing contents; opening for output
        // alone would empty the file.
        std::fstream io(save / "settings.db", std::ios::in | std::ios::out | std::ios::binary);
        // Offset 24576 with 4096 bytes of noise replaces the seventh page when pages are 4096
        // bytes long. The pages before it, with the start of the file, stay intact.
        io.seekp(4096 * 6);
        const std::string noise(4096, '\x5a');
        io.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    GameHarness game;
    openMenuOn(game, save);
    EXPECT_TRUE(game.logged("moved it aside to")) << game.log().text();
    EXPECT_TRUE(game.logged("rows that still read")) << game.log().text();
    EXPECT_EQ(game.text(kCoinsShown), "4321");
    EXPECT_FALSE(game.isActive(kWelcome));
    EXPECT_EQ(game.storedInt(Constants::levelsUnlocked), 5);
    bool corruptKept = false;
    // The damaged file must remain in the folder under a new name; one matching entry is enough.
    for (const auto& entry : fs::directory_iterator(save.path()))
        corruptKept |= entry.path().filename().string().find(".corrupt-") != std::string::npos;
    EXPECT_TRUE(corruptKept);
}

TEST(SaveFaultScenario, AnUnwritableSavePlaysOnWithItsDataTellsThePlayerOnceAndSavesOnceItCan) {
    // The database and its write-ahead log are locked in turn, and the player must see the same
    // behaviour in both cases.
    for (const char* locked : {"settings.db", "settings.db-wal"}) {
        SCOPED_TRACE(locked);
        TempDir save;
        {
            auto store = engine::SettingsStore::open(save.str());
            store->setInt(Constants::coins, 4321);
            store->setInt(Constants::WELCOME_BONUS, 1);
            store->setInt(Constants::rateUs, 1);
            store->setInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
        }
        // Append mode creates the log if there is none and leaves an existing one as it is. The
        // second pass needs the file to be there before it can be protected.
        std::ofstream(save / "settings.db-wal", std::ios::app).close();
        // Taken before the game starts, as the reference for the byte comparison after the level
        // is paid.
        const std::string bytes = readFile(save / "settings.db");
        testing_support::WriteProtect protect(save / locked);
        // The skip leaves the whole test, so the second file is not tried either.
        if (!protect.active()) GTEST_SKIP() << "cannot write-protect files here";

        GameHarness game;
        openMenuOn(game, save);
        EXPECT_EQ(game.text(kCoinsShown), "4321") << "the saved progress, not an empty save";
        EXPECT_FALSE(game.isActive(kWelcome)) << "the welcome bonus was paid in that save";
        ASSERT_NE(notice(), nullptr);
        ASSERT_TRUE(game.stepUntil([] { return notice()->showing(); }, 2));
        EXPECT_NE(notice()->message->text.find("write-protected"), std::string::npos)
            << notice()->message->text;
        EXPECT_NE(notice()->message->text, "");

        // A level paid while nothing can be written is held, shown, and told about only the once.
        game.realSeconds(11);
        EXPECT_FALSE(notice()->showing());
        ASSERT_TRUE(game.startLevelAndWait(0, "day"));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        scenario::completeLevel(game);
        const int paid = 4321 + EconomyManager::coins(0);
        // The game already reads the new total back while the file on disk still has its old
        // bytes, as the comparison below shows.
        EXPECT_EQ(game.storedInt(Constants::coins), paid);
        game.realSeconds(1);
        EXPECT_FALSE(notice()->showing());
        EXPECT_EQ(readFile(save / "settings.db"), bytes);

        // Once the file can be written again, the next commit (here the mode choice) carries all that was
        // held.
        protect.lift();
        ASSERT_TRUE(game.press(Constants::TAG_BTN_LVLEND_HOME));
        ASSERT_TRUE(game.waitForScene(kMenu));
        game.frame();
        closeAdvert(game);
        ASSERT_TRUE(game.press(Constants::TAG_BTN_MMPLAY));
        ASSERT_TRUE(game.press("TAG_BTN_MODE_DAY"));
        // Zero means nothing is still held in memory; the store opened next confirms that the
        // values are in the file.
        EXPECT_EQ(engine::settings().unsavedChanges(), 0u);
        auto saved = engine::SettingsStore::open(save.str());
        EXPECT_EQ(saved->getInt(Constants::coins, 0), paid);
        EXPECT_EQ(saved->getInt(Constants::levelsUnlocked, 0), 1);
    }
}

}  // namespace
