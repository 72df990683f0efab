#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// Presses and releases the active on-screen button with this tag `at` seconds of game time after the
// gameplay scene first starts.
struct ScriptedPress {
    std::string tag;
    double at = 0;
};

// Everything the command line can set.
struct Options {
    bool headless = false;
    long frames = -1;
    double seconds = -1;
    float dt = 1.0f / 60.0f;
    std::string scene;
    std::string saveDir;
    std::string dataDir;
    std::string report;
    std::string screenshotPath;
    float after = 1.0f;
    int level = -1;  // as the player counts: 1..20
    std::string mode;
    bool autoplay = false;
    // With --autoplay: the fail hint the bot plays for, by its enumerator name; empty to complete.
    std::string fail;
    unsigned seed = 12345;
    std::vector<ScriptedPress> presses;
    // Where the run's inputs are written when it ends, as a replay.
    std::string record;
    // A recording to play back instead of a run of the player's own.
    std::string replay;
    // With --replay: play a recording of another version or other data instead of refusing it.
    bool otherBuild = false;
};

// Parses argv; returns an exit code when the program should stop now (help, version, bad flag).
std::optional<int> parseOptions(int argc, char** argv, Options& out);

}  // namespace app
