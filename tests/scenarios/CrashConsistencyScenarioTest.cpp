/*
 * Forks a child that plays a fixed road through the game while its save I/O is counted, and
 * compares what a killed child leaves behind with what an undisturbed one reported. The first run
 * is clean: it gives the I/O number at each mark and the progress after each payout. From these
 * the test builds one trial per I/O number and some killed at random moments, and runs them in
 * small batches. Every save is then checked, reopened and matched against the clean run's four
 * states. The order matters, since the clean run's numbers define all other trials.
 */
#include "CrashPoint.h"
#include "GameplayScenario.h"
#include "MenuScenario.h"
#include "ScenarioPaths.h"

#include "engine/platform/Settings.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The game is killed with SIGKILL at every write, sync and truncation it makes to its save while a player
// completes a level, takes the daily bonus and buys a gun, and at random moments too. Each time the save
// is opened again: it must pass its integrity check and hold each of the three payouts wholly or not at all.
namespace {

namespace fs = std::filesystem;
using SingleSceneTemplate::Constants;
using testing_support::GameHarness;
using testing_support::TempDir;
using Clock = std::chrono::steady_clock;

constexpr int kParallel = 3;
constexpr int kRandomTrials = 12;
// Indexed by the step number that playRoad reports, so the order must follow the payouts.
const char* const kSteps[] = {"nothing paid", "level paid", "level + bonus paid", "level + bonus + gun paid"};

// What the three payouts leave in the save.
struct Progress {
    // The field order is a contract: of() fills the struct by position, and text() and parse()
    // write and read the numbers in the same order. A new field has to go into all of them.
    int coins = 0, xp = 0, kills = 0, unlocked = 0;
    int bonusDue = 0, bonusNumber = 0, bonusTaken = 0, gunOwned = 0;
    // Compares every field, so a save with only part of a payout, say the coins without the kills,
    // equals none of the known states.
    bool operator==(const Progress&) const = default;

    static Progress of(const engine::SettingsStore& s) {
        // The fallbacks stand for a key that was never written; the bonus counts as due (1) until
        // the save says otherwise. For the last bonus time only the presence of the key is taken,
        // not the stored value.
        return {s.getInt(Constants::coins, 0),
                s.getInt(Constants::xp, 0),
                s.getInt(Constants::kills, 0),
                s.getInt(Constants::levelsUnlocked, 0),
                s.getInt("DAILY_BONUS_DONT_SHOW_AGAIN", 1),
                s.getInt("DAILY_BONUS_NUMBER_", 0),
                s.hasKey("DAILY_BONUS_LAST_TIME_") ? 1 : 0,
                s.getInt("KEY_WEAPON_PURCHASED1", 0)};
    }
    std::string text() const {
        std::ostringstream os;
        os << coins << ' ' << xp << ' ' << kills << ' ' << unlocked << ' ' << bonusDue << ' ' << bonusNumber
           << ' ' << bonusTaken << ' ' << gunOwned;
        return os.str();
    }
    static Progress parse(std::istream& in) {
        Progress p;
        in >> p.coins >> p.xp >> p.kills >> p.unlocked >> p.bonusDue >> p.bonusNumber >> p.bonusTaken >>
            p.gunOwned;
        return p;
    }
};

// A returning player with coins for a gun, level 1 open and the daily bonus due.
void prepareSave(const fs::path& dir) {
    // The store is closed when this function returns, which is before start() forks; an open
    // SQLite connection must not be carried into a child process.
    auto store = engine::SettingsStore::open(dir.string());
    store->batch([](engine::SettingsStore& s) {
        s.setInt(Constants::coins, 2000);
        s.setInt(Constants::xp, 50);
        s.setInt(Constants::kills, 7);
        s.setInt(Constants::WELCOME_BONUS, 1);
        s.setInt(Constants::rateUs, 1);
    });
}

// Runs in the child: the player's road, reporting marks ("mark <name> <io count>") and the progress after
// each payout ("state <step> <progress>") on `out`. Exits 0 at its end; any other code names the step
// that went wrong.
[[noreturn]] void playRoad(const fs::path& saveDir, long killAt, FILE* out) {
    // Comes before the store is opened, so that the numbering covers the save's I/O from the
    // opening on and is the same in the clean run and the trials. A killAt of 0 means that no kill
    // is planned.
    crashpoint::install(saveDir.string(), killAt);
    auto mark = [&](const char* name) {
        std::fprintf(out, "mark %s %ld\n", name, crashpoint::ioCount());
        // Flushed line by line because SIGKILL discards whatever stdio still holds, and _exit does
        // not write it out either.
        std::fflush(out);
    };
    auto state = [&](int step) {
        std::fprintf(out, "state %d %s\n", step, Progress::of(engine::settings()).text().c_str());
        std::fflush(out);
    };
    GameHarness game;
    // The harness is built first and then given the store in the trial's directory; everything
    // played from here on is saved where the parent will look.
    engine::setSettings(engine::SettingsStore::open(saveDir.string()));
    state(0);

    game::LevelScript* level = scenario::playLevel(game, 0, "day");
    if (!level) _exit(10);
    mark("payout-from");
    for (const auto& animal : level->_animals) {
        auto* damage = animal ? animal->getComponent<game::TovanAnimalDamage>() : nullptr;
        // The damage is meant to kill at one blow, whatever the target. Entries may be null or
        // lack the component, and the loop stops as soon as the level has ended.
        if (damage) damage->ApplyDamage(1000.0f, {0, 0, 1}, {}, nullptr, true, false, nullptr, 0.0f);
        if (game::GamePlayManager::gpm->outcome().isLevelEnd) break;
    }
    if (!game.stepUntil([&] { return game.isActive(scenario::kComplete); }, 20)) _exit(11);
    // One more frame runs before the mark, so I/O made in it still belongs to the payout's window.
    game.frame();
    mark("payout-to");
    state(1);

    menu_scenario::closeAdvert(game);
    // The order in the condition counts: the button is pressed first, and only a successful press
    // is followed by the wait for the menu.
    if (!game.press(Constants::TAG_BTN_LVLEND_HOME) || !game.waitForScene(menu_scenario::kMenu)) _exit(12);
    game.frame();
    menu_scenario::closeAdvert(game);
    if (!game.stepUntil([&] { return game.isActive(menu_scenario::kDailyBonus); }, 5)) _exit(13);
    mark("bonus-from");
    if (!game.press("TAG_BTN_DAILY_BONUS_1")) _exit(14);
    mark("bonus-to");
    state(2);

    if (!game.press(Constants::TAG_BTN_MMPLAY) || !game.press("TAG_BTN_MODE_DAY")) _exit(15);
    menu_scenario::closeAdvert(game);
    if (!game.press(Constants::TAG_BTN_STORE_NEXT_WEPN) || !game.press("TAG_BTN_STORE_BUY")) _exit(16);
    mark("buy-from");
    if (!game.press("TAG_BTN_STORE_BUY_YES")) _exit(17);
    mark("buy-to");
    state(3);
    // _exit skips destructors and exit handlers. The child is a copy of the test process and must
    // not run the parent's cleanup or return into the test framework.
    _exit(0);
}

// Filled in three stages: the test sets the directory and at most one kind of kill, start() sets
// the process, pipe and time, and finish() sets the results.
struct Trial {
    long killAt = 0;       // I/O number the game dies before; 0 for none
    double killAfter = 0;  // seconds after the start, for a kill from outside; 0 for none
    fs::path dir;
    pid_t pid = -1;
    int readFd = -1;
    Clock::time_point started;
    bool killed = false;
    int exitCode = -1;
    std::map<std::string, long> marks;
    std::map<int, Progress> states;
};

void start(Trial& t) {
    fs::create_directories(t.dir / "save");
    fs::create_directories(t.dir / "tmp");
    prepareSave(t.dir / "save");
    // The child writes its report into this pipe and the parent reads it in finish().
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    t.pid = fork();
    ASSERT_GE(t.pid, 0);
    if (t.pid == 0) {
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // The game's own scratch folders go where the trial can clean them.
        setenv("TMPDIR", (t.dir / "tmp").c_str(), 1);
        // Never returns, so the lines below run only in the parent.
        playRoad(t.dir / "save", t.killAt, fdopen(fds[1], "w"));
    }
    // The parent must give up its writing end, or the read loop in finish() would never see the
    // end of the data. Doing it here also keeps children forked later from inheriting it.
    close(fds[1]);
    t.readFd = fds[0];
    t.started = Clock::now();
}

void finish(Trial& t) {
    int status = 0;
    // Waits before reading, which works because the report is at most ten short lines, six marks
    // and four states, and fits into the pipe's buffer. A child with much more to say would block
    // on a full pipe while the parent waits for it.
    waitpid(t.pid, &status, 0);
    // Only SIGKILL counts as the planned death. A child that crashes by another signal ends with
    // killed false and exitCode -1, which the test refuses.
    t.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    t.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = read(t.readFd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(n));
    close(t.readFd);
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        if (word == "mark") {
            std::string name;
            long io = 0;
            in >> name >> io;
            t.marks[name] = io;
        } else if (word == "state") {
            int step = 0;
            in >> step;
            t.states[step] = Progress::parse(in);
        }
    }
}

// Runs the trials, kParallel at a time; a trial with `killAfter` is killed from outside at that moment.
void runAll(std::vector<Trial>& trials) {
    for (std::size_t first = 0; first < trials.size(); first += kParallel) {
        // The last batch may be smaller: 7 trials run as 3, 3 and 1.
        const std::size_t last = std::min(trials.size(), first + kParallel);
        for (std::size_t i = first; i < last; ++i) ASSERT_NO_FATAL_FAILURE(start(trials[i]));
        // Polls only while some trial in the batch still has a kill from outside to come. Trials
        // that kill themselves or run to the end are passed over, so a batch of those goes
        // straight to finish().
        for (bool waiting = true; waiting;) {
            waiting = false;
            for (std::size_t i = first; i < last; ++i) {
                Trial& t = trials[i];
                if (t.killAfter <= 0 || t.pid < 0) continue;
                const double elapsed = std::chrono::duration<double>(Clock::now() - t.started).count();
                if (elapsed >= t.killAfter) {
                    // If the child has already ended, the signal does nothing: its pid stays
                    // reserved until finish() waits for it, so no other process can be hit.
                    kill(t.pid, SIGKILL);
                    // Marks the kill as done, so it is not sent again and no longer holds up the
                    // loop. Afterwards a random trial is recognised by its killAt of 0.
                    t.killAfter = 0;
                } else {
                    waiting = true;
                }
            }
            if (waiting) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (std::size_t i = first; i < last; ++i) finish(trials[i]);
    }
}

std::string integrity(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Opened read-only, so the check cannot create an absent file and then find it in order.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            // Only the first row is read: it is "ok" for a sound database and otherwise the first
            // problem found. The text is copied because finalizing the statement frees it.
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    // Called even when opening failed, as SQLite may still have handed out a handle that has to be
    // closed.
    sqlite3_close(db);
    return result;
}

TEST(CrashConsistencyScenario, EveryKillDuringThePayoutsLeavesEachPayoutWhollyThereOrWhollyAbsent) {
    TempDir root;
    std::vector<Trial> road(1);
    road[0].dir = root / "road";
    ASSERT_NO_FATAL_FAILURE(runAll(road));
    const Trial& clean = road[0];
    ASSERT_EQ(clean.exitCode, 0) << "the road itself did not finish";
    ASSERT_EQ(clean.states.size(), 4u);
    const std::map<int, Progress>& steps = clean.states;
    // Two equal neighbouring states would make a payout invisible, and the matching further down
    // could not tell whether it had happened.
    for (int k = 1; k < 4; ++k) ASSERT_NE(steps.at(k), steps.at(k - 1)) << "step " << k << " paid nothing";
    const long total = clean.marks.at("buy-to");
    const double seconds = std::chrono::duration<double>(Clock::now() - clean.started).count();

    std::vector<Trial> trials;
    // Goes one past the last counted I/O to cover a kill after everything was written. With a
    // total of 40 that makes 41 trials, and the last may simply run to its end.
    for (long io = 1; io <= total + 1; ++io) trials.emplace_back().killAt = io;
    // Seeded afresh, so each run of the test picks other moments; the I/O trials above are the
    // repeatable part.
    std::mt19937 random(std::random_device{}());
    // The road's own run time, less the reporting around it.
    std::uniform_real_distribution<double> moment(0.05, seconds * 0.9);
    for (int i = 0; i < kRandomTrials; ++i) trials.emplace_back().killAfter = moment(random);
    for (std::size_t i = 0; i < trials.size(); ++i) trials[i].dir = root / ("trial" + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(runAll(trials));

    // Which payouts a kill at each point left, in runs of equal outcome and moment.
    const std::pair<const char*, const char*> windows[] = {
        {"payout-from", "payout-to"}, {"bonus-from", "bonus-to"}, {"buy-from", "buy-to"}};
    const char* const during[] = {"during the level payout", "during the daily bonus",
                                  "during the gun purchase"};
    auto phase = [&](long killAt) -> std::string {
        for (int k = 0; k < 3; ++k) {
            // A mark holds the number of I/Os already made, so the window leaves out its start and
            // includes its end. With marks 10 and 14, kills before I/O 11 to 14 fall inside, while
            // 10 and 15 lie between payouts.
            if (killAt > clean.marks.at(windows[k].first) && killAt <= clean.marks.at(windows[k].second))
                return during[k];
        }
        return "between payouts";
    };
    std::ostringstream table;
    table << "| killed before I/O | trials | moment | save after reopening |\n|---|---|---|---|\n";
    std::map<std::string, int> randomOutcomes;
    std::string runOutcome, runPhase;
    long runFrom = 0, runTo = 0;
    // Writes out the run collected so far as one table row; before the first trial there is none,
    // which the empty outcome shows.
    auto flush = [&] {
        if (!runOutcome.empty())
            table << "| " << runFrom << "-" << runTo << " | " << runTo - runFrom + 1 << " | " << runPhase
                  << " | " << runOutcome << " |\n";
    };
    for (const Trial& t : trials) {
        SCOPED_TRACE(t.killAt ? "killed before I/O " + std::to_string(t.killAt) : "killed from outside");
        // Exit code 0 is accepted because a trial may finish before its kill comes; any other code
        // names the step of playRoad that failed.
        ASSERT_TRUE(t.killed || t.exitCode == 0) << "the game stopped with code " << t.exitCode;
        const fs::path file = t.dir / "save" / "settings.db";
        // Comes before the game's own store opens the save, so nothing that store does on opening
        // can influence the verdict.
        EXPECT_EQ(integrity(file), "ok");
        std::unique_ptr<engine::SettingsStore> reopened =
            engine::SettingsStore::open((t.dir / "save").string());
        // A store that works in memory would not show what the killed run left on disk.
        EXPECT_FALSE(reopened->inMemory());
        const Progress found = Progress::of(*reopened);
        // Closed before the directory is listed and the next trial's save is opened.
        reopened.reset();
        int step = -1;
        // Leaves step at -1 when the save equals none of the clean run's states, which is what a
        // torn payout looks like.
        for (const auto& [k, progress] : steps) {
            if (progress == found) step = k;
        }
        EXPECT_GE(step, 0) << "a torn payout: " << found.text();
        bool movedAside = false;
        for (const auto& entry : fs::directory_iterator(t.dir / "save"))
            movedAside |= entry.path().filename().string().find(".corrupt-") != std::string::npos;
        EXPECT_FALSE(movedAside);
        // What had been committed before the kill stays.
        const char* ends[] = {"payout-to", "bonus-to", "buy-to"};
        for (int k = 0; k < 3; ++k) {
            // Past the end mark all I/O of that payout was done before the kill. With an end mark
            // of 14, a kill before I/O 15 must still find the payout. Random trials have killAt 0
            // and never enter here.
            if (t.killAt > clean.marks.at(ends[k])) {
                EXPECT_GE(step, k + 1) << "a committed payout was lost";
            }
        }
        const std::string outcome = step >= 0 ? kSteps[step] : "TORN: " + found.text();
        if (t.killAt == 0) {
            // Random kills have no I/O number to form a range from, so they are only counted by
            // outcome.
            ++randomOutcomes[(t.killed ? "" : "(run ended first) ") + outcome];
        } else if (outcome == runOutcome && phase(t.killAt) == runPhase && t.killAt == runTo + 1) {
            // Neighbouring kills with the same outcome and moment are merged into one row by
            // moving its end.
            runTo = t.killAt;
        } else {
            flush();
            runOutcome = outcome;
            runPhase = phase(t.killAt);
            runFrom = runTo = t.killAt;
        }
    }
    // The loop writes a row only when the next one begins, so the last must be written here. The
    // random trials come after the numbered ones and do not break up a run.
    flush();
    for (const auto& [outcome, n] : randomOutcomes)
        table << "| - | " << n << " | random moment | " << outcome << " |\n";
    table << "\nwindows (I/O numbers): level payout " << clean.marks.at("payout-from") << "-"
          << clean.marks.at("payout-to") << ", daily bonus " << clean.marks.at("bonus-from") << "-"
          << clean.marks.at("bonus-to") << ", gun " << clean.marks.at("buy-from") << "-"
          << clean.marks.at("buy-to") << "; " << trials.size() << " trials\n";
    std::cout << table.str();
}

}  // namespace
