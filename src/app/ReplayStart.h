#pragma once

#include "app/Options.h"
#include "engine/replay/InputRecording.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

// The start of a run as a replay holds it (the game version, the data checksum, the seed, the frame
// step, the date and time, the session the command line asked for and every value of the save) and
// the way back from it to the same start.
class ReplayStart {
public:
    // The wall clock a run starts from: UTC ticks and the local offset.
    struct Moment {
        std::int64_t utcTicks = 0;
        std::chrono::seconds offset{0};
    };

    // Fills the header of a recording of a run that starts now, with the save as it stands.
    static void describe(engine::InputRecording& recording, const Options& options, const Moment& start,
                         const std::string& dataChecksum);
    // Why this build cannot play the recording the same way (another version, other data), in words
    // for the player; empty when it can.
    static std::string refusal(const engine::InputRecording& recording, const std::string& dataChecksum);
    // The recorded run's options laid over `options` (seed, step, scene, level, mode), its save
    // written into `saveDir`, and its start moment. False, with `error`, when the header does not read.
    static bool restore(const engine::InputRecording& recording, Options& options,
                        const std::filesystem::path& saveDir, Moment& start, std::string& error);

    static Moment now();
    // From here on the game's date and time run from `start` at the pace of the world's frames, the same
    // in the run and in its replay.
    static void followFrames(const Moment& start);
    static void stopFollowing();
};

}  // namespace app
