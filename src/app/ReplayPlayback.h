#pragma once

#include "app/Options.h"
#include "app/ReplayStart.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class InputReplay;
class InputSource;
class World;
}  // namespace engine

namespace app {

class Application;
class DigestTrail;

// --replay FILE: the recorded run played again from its start, with a fresh save holding what the
// recorded one held, the recorded frame times, audio clock, screen size and inputs, and its digests
// checked as it goes.
class ReplayPlayback {
public:
    // Exits when the digests or the ending differ from the recording's.
    static constexpr int kParted = 4;

    // Reads the file, checks it is for this build, and lays the recorded start over `options` (seed,
    // step, session, a save folder of its own). Null, with a message for the player, when it cannot play.
    static std::unique_ptr<ReplayPlayback> open(Options& options, std::string& error);
    ~ReplayPlayback();

    // After Application::init: the input, the audio clock and the date follow the recording.
    void attach(Application& application);

    // The wall time of the next frame; the run ends when finished().
    float step();
    bool finished() const;
    std::uint64_t frameCount() const;

    // The replay's report: the run's own, and where it parted from the recording if it did; `code` is
    // 0 when it did not, kParted when it did (told on standard error).
    nlohmann::json finish(const engine::World& world, const nlohmann::json& runReport, int& code) const;
    // What the input system reads from while the replay plays.
    std::shared_ptr<engine::InputSource> source() const;

private:
    ReplayPlayback() = default;

    std::filesystem::path file_;
    std::filesystem::path saveDir_;
    bool otherBuild_ = false;
    ReplayStart::Moment start_;
    std::shared_ptr<engine::InputReplay> replay_;
    DigestTrail* trail_ = nullptr;
    // The recorded run's report line; empty when it did not end in order.
    std::string recordedReport_;
};

}  // namespace app
