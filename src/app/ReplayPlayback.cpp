/*
 * Plays a recorded run back and judges whether it went the same way. open() loads the recording,
 * weighs it against this build and its game data, and lays its start over the options with a
 * temporary save folder. attach() then ties input, date, first screen size and digest trail to the
 * world. The caller's loop takes frame times from step() until finished(), and finish() picks the
 * exit code; it uses the trail attach() creates, so attach() must come first.
 */
#include "app/ReplayPlayback.h"

#include "app/Application.h"
#include "app/DataChecksum.h"
#include "app/DataLocation.h"
#include "app/StateDigest.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/replay/InputReplay.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>

namespace app {
namespace {

// The ending of a run: its report but for the wall clock, the log's error count (a missing sound card is
// one), what only the bot that played the recorded run could tell, and the digest, which the digests
// taken along the way judge.
bool partOfTheEnding(const std::string& key) {
    return key != "wall_seconds" && key != "errors" && key != "sought" && key != "reached" && key != "zoomed" &&
           key != "digest";
}

// mkdtemp creates the folder and overwrites the X's in `pattern` in place, so afterwards the
// string is the real path. An empty path means failure, with `error` set.
std::filesystem::path freshFolder(std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ridgeline-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "no temporary folder for the replay's save";
        return {};
    }
    return pattern;
}

}  // namespace

std::unique_ptr<ReplayPlayback> ReplayPlayback::open(Options& options, std::string& error) {
    const std::filesystem::path file = options.replay;
    auto recording = engine::InputRecording::load(file, error);
    if (!recording) {
        error = "cannot replay " + error;
        return nullptr;
    }
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? defaultGameDataDir() : std::filesystem::path(options.dataDir);
    // Checked before the temporary folder is made, so a refused recording leaves nothing on disk.
    const std::string refusal = ReplayStart::refusal(*recording, dataChecksum(dataDir));
    if (!refusal.empty() && !options.otherBuild) {
        error = fmt::format("cannot replay {}: {} (--other-build plays it all the same)", file.filename().string(),
                            refusal);
        return nullptr;
    }
    if (!refusal.empty()) std::cerr << "ridgeline: " << file.filename().string() << ": " << refusal << "\n";
    std::unique_ptr<ReplayPlayback> playback(new ReplayPlayback());
    playback->file_ = file;
    playback->otherBuild_ = options.otherBuild;
    // From here a failed return destroys `playback`, and its destructor removes the folder again.
    playback->saveDir_ = freshFolder(error);
    if (playback->saveDir_.empty()) return nullptr;
    if (!ReplayStart::restore(*recording, options, playback->saveDir_, playback->start_, error)) {
        error = fmt::format("cannot replay {}: {}", file.filename().string(), error);
        return nullptr;
    }
    // The summary is copied out before the recording is moved into the replay; the other way round
    // it would be read from a moved-from object.
    playback->recordedReport_ = recording->summary;
    playback->replay_ = std::make_shared<engine::InputReplay>(std::move(*recording));
    return playback;
}

ReplayPlayback::~ReplayPlayback() {
    ReplayStart::stopFollowing();
    std::error_code ec;
    if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_, ec);
}

void ReplayPlayback::attach(Application& application) {
    engine::World& world = application.world();
    if (engine::InputSystem* input = engine::InputSystem::of(world)) input->setSource(replay_);
    replay_->attach(world);
    ReplayStart::followFrames(start_);
    // The first scene is laid out before the first frame: on the recorded screen already.
    const auto& frames = replay_->recording().frames();
    if (!frames.empty() && frames.front().screen)
        engine::Screen::setSize(frames.front().screen->width, frames.front().screen->height);
    // The trail gets a pointer into the replay's recording, not a copy, so that recording must
    // outlive the trail's comparisons.
    trail_ = &world.addSystem<DigestTrail>(&replay_->recording().checkpoints());
}

std::shared_ptr<engine::InputSource> ReplayPlayback::source() const {
    return replay_;
}

float ReplayPlayback::step() {
    return replay_->step();
}

bool ReplayPlayback::finished() const {
    return replay_->finished();
}

std::uint64_t ReplayPlayback::frameCount() const {
    return replay_->frameCount();
}

nlohmann::json ReplayPlayback::finish(const engine::World& world, const nlohmann::json& runReport,
                                      int& code) const {
    // Closing first takes the digest of the last frame if it is not yet held, so a run that parts
    // there is seen by partedAt() below.
    trail_->close(world);
    nlohmann::json differs = nlohmann::json::array();
    // Without exceptions, text that is not JSON parses to a discarded value, which is no object: a
    // recording without a readable report has no ending fields to compare.
    const nlohmann::json recorded = nlohmann::json::parse(recordedReport_, nullptr, false);
    if (recorded.is_object()) {
        for (const auto& [key, value] : recorded.items()) {
            if (!partOfTheEnding(key)) continue;
            // The keys come from the recorded report: one missing from this run counts as a
            // difference, one that is new in this run goes unnoticed.
            auto it = runReport.find(key);
            if (it == runReport.end() || *it != value) differs.push_back(key);
        }
    }
    const bool cutShort = replay_->frame() < replay_->frameCount();
    const auto parted = trail_->partedAt();
    nlohmann::json report = runReport;
    report["replay"] = {{"file", file_.filename().string()},
                        {"recorded_frames", replay_->frameCount()},
                        {"parted_at_frame", parted ? nlohmann::json(*parted) : nlohmann::json(nullptr)},
                        {"ending", differs.empty() && !cutShort ? "same" : "differs"},
                        {"differs", differs}};
    if (parted) {
        std::cerr << fmt::format("ridgeline: the replay parts from its recording at frame {} (game second {:.2f})\n",
                                 *parted, trail_->partedAtSeconds());
    }
    if (cutShort) {
        std::cerr << fmt::format("ridgeline: the replay stopped at frame {} of {}\n", replay_->frame(),
                                 replay_->frameCount());
    }
    if (!differs.empty()) std::cerr << "ridgeline: the replay ends otherwise: " << differs.dump() << " differ\n";
    const bool endingDiffers = !differs.empty() || cutShort;
    // Digests that part at frame 120 but lead to the same ending give 4 normally and 0 with
    // --other-build, where they are still reported. A different ending gives 4 in both cases.
    code = endingDiffers || (parted && !otherBuild_) ? kParted : 0;
    return report;
}

}  // namespace app
