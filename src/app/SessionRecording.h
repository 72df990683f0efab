#pragma once

#include "app/ReplayStart.h"
#include "engine/replay/InputRecording.h"

#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace engine {
class InputRecorder;
}

namespace app {

class Application;
class DigestTrail;

// Every run keeps its inputs from the first frame on, with the start they need: --record writes them
// when the run ends, F9 or a crash writes what there is so far into the state folder. The game's date
// and time follow the frames meanwhile, as they will in the replay.
class SessionRecording {
public:
    // Past this many frames (an hour at 60 frames a second) the run stops keeping its inputs, and says so.
    static constexpr std::size_t kMaxFrames = 60 * 60 * 60;

    // After Application::init and the level's options are applied, before the first scene loads.
    SessionRecording(Application& application, const Options& options);
    ~SessionRecording();
    SessionRecording(const SessionRecording&) = delete;
    SessionRecording& operator=(const SessionRecording&) = delete;

    // The run so far as a replay; `summary` is its report when it ended in order.
    engine::InputRecording snapshot(const std::string& summary = {});
    // --record FILE at the end of the run, with the report line. False, with `error`, when unwritable.
    bool writeRecord(const std::string& summary, std::string& error);
    // Into <state>/replays, named by the date and time, for a player to attach to a bug report.
    std::optional<std::filesystem::path> writeToStateFolder(std::string& error);

    // The run being kept, for the F9 key and the crash handler; null when none.
    static SessionRecording* current();

private:
    Application& application_;
    Options options_;
    engine::InputRecording header_;
    std::shared_future<std::string> dataChecksum_;
    engine::InputRecorder* recorder_ = nullptr;
    DigestTrail* trail_ = nullptr;
    bool full_ = false;
};

}  // namespace app
