/*
 * Fills an Options from the command line with CLI11 and returns an exit code when the program
 * should stop, or nothing when it may go on. Limits on a single value sit with its flag, while
 * most rules that join several flags are checked by hand after the parse. Bad usage prints a line
 * on standard error and returns 64. A flag that is not given leaves its field at the default it
 * came in with.
 */
#include "app/Options.h"

#include "app/AutoplayGoal.h"
#include "app/BuildInfo.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Ridgeline: a first-person sniper and hunting game", "ridgeline"};
    cli.set_version_flag("--version", version());
    cli.add_flag("--headless", o.headless, "Run without a window or sound, with a fixed frame time");
    cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", o.seconds, "Stop after this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    // The lower bound keeps the frame time above zero; with zero, a headless run limited by
    // --seconds would never reach its end.
    cli.add_option("--dt", o.dt, "Frame time of headless runs, in seconds")->check(CLI::Range(0.0001, 1.0));
    cli.add_option("--scene", o.scene, "Start in this scene instead of the splash screen");
    cli.add_option("--save-dir", o.saveDir, "Where the save file lives (default $XDG_DATA_HOME/ridgeline)");
    cli.add_option("--data-dir", o.dataDir,
                   "Where the game data lives (default ../share/ridgeline from the binary)");
    cli.add_option("--report", o.report, "Print a report when the run ends")->check(CLI::IsMember({"json"}));
    cli.add_option("--screenshot", o.screenshotPath,
                   "Save a PNG of the frame after --after seconds, then exit");
    cli.add_option("--after", o.after, "Seconds before the screenshot")->check(CLI::NonNegativeNumber);
    cli.add_option("--level", o.level, "Start this level (1-20) of --mode")->check(CLI::Range(1, 20));
    cli.add_option("--mode", o.mode, "Mode of --level")->check(CLI::IsMember({"day", "snow", "night"}));
    cli.add_flag("--autoplay", o.autoplay,
                 "Let the bot play the level; in a window Esc quits while it plays");
    // The accepted names come from AutoplayGoal, so this check follows its list.
    cli.add_option("--fail", o.fail, "With --autoplay: play for this fail hint instead of completing")
        ->check(CLI::IsMember(AutoplayGoal::seekableHints()));
    cli.add_option("--seed", o.seed, "Seed of the game's random numbers");
    auto* record = cli.add_option("--record", o.record, "Write the run's inputs to this file as a replay");
    // The file must exist already, and giving --record as well is a parse error.
    auto* replay = cli.add_option("--replay", o.replay, "Play a recorded run again; ends with its report")
                       ->check(CLI::ExistingFile)
                       ->excludes(record);
    cli.add_flag("--other-build", o.otherBuild,
                 "With --replay: play a replay of another version or other data instead of refusing it")
        ->needs(replay);
    // Presses and times are gathered in two separate lists and joined by position once parsing is
    // done.
    std::vector<std::string> pressTags;
    std::vector<double> pressTimes;
    // Each occurrence takes exactly one value, and TakeAll keeps all the occurrences instead of
    // objecting to the repeat.
    cli.add_option("--press", pressTags, "Press the active button with this tag (repeatable, each with --at)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    cli.add_option("--at", pressTimes,
                   "Game seconds after the gameplay scene starts, for the --press before it")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(CLI::NonNegativeNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version arrive as exceptions derived from ParseError, so they are caught ahead
        // of it; exit prints their text and returns zero.
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "ridgeline: " << e.what() << " (see --help)\n";
        return 64;
    }
    if (!o.replay.empty()) {
        // The recording holds its own start and inputs.
        for (const char* flag : {"--autoplay", "--press", "--level", "--mode", "--scene", "--seed", "--dt",
                                 "--frames", "--seconds", "--save-dir", "--fail"}) {
            // Tests whether the flag was given, not its value, because fields such as seed and dt
            // hold defaults anyway. Even --seed 12345, equal to the default, is refused.
            if (cli.count(flag) > 0) {
                std::cerr << "ridgeline: --replay plays the recorded run as it was; drop " << flag << "\n";
                return 64;
            }
        }
    }
    // The range check admits only 1 to 20, so a negative level means the flag was not given.
    if (o.autoplay && o.level < 0) {
        std::cerr << "ridgeline: --autoplay needs --level\n";
        return 64;
    }
    if (!o.fail.empty() && !o.autoplay) {
        std::cerr << "ridgeline: --fail needs --autoplay\n";
        return 64;
    }
    // A headless run draws nothing that could be saved.
    if (o.headless && !o.screenshotPath.empty()) {
        std::cerr
            << "ridgeline: --screenshot needs a window: drop --headless (SDL_VIDEODRIVER=offscreen needs "
               "no display)\n";
        return 64;
    }
    // The loop below indexes both lists by the same number, so their lengths must match.
    if (pressTags.size() != pressTimes.size()) {
        std::cerr << "ridgeline: every --press needs its --at\n";
        return 64;
    }
    // Pairs by order within each list: --press a --press b --at 1 --at 2 presses a at 1 and b at
    // 2.
    for (std::size_t i = 0; i < pressTags.size(); ++i) o.presses.push_back({pressTags[i], pressTimes[i]});
    // The default mode is filled in only for a level run; without --level an empty mode stays
    // empty.
    if (o.level > 0 && o.mode.empty()) o.mode = "day";
    return std::nullopt;
}

}  // namespace app
