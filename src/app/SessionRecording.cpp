/*
 * Keeps a run's start, inputs and digests so that they can be saved as a replay. The constructor
 * describes the start, switches the game's date to frame time and adds the recorder and the trail
 * to the world. snapshot() joins what those two have gathered with the header, and both writers
 * save its result. The data checksum comes from a future, so the header is complete only in a
 * snapshot.
 */
#include "app/SessionRecording.h"

#include "app/Application.h"
#include "app/BuildInfo.h"
#include "app/DataChecksum.h"
#include "app/StateDigest.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DateTime.h"
#include "engine/replay/InputRecorder.h"

#include <fmt/format.h>

namespace app {
namespace {

SessionRecording*& currentRecording() {
    static SessionRecording* recording = nullptr;
    return recording;
}

// Watches the recorder's limit, to say once that the run is no longer being kept.
class RecordingLimitNotice : public engine::System {
public:
    explicit RecordingLimitNotice(const engine::InputRecorder& recorder) : recorder_(recorder) {}
    void endFrame(engine::World&) override {
        if (said_ || !recorder_.full()) return;
        said_ = true;
        engine::log::warnf("this run is longer than a replay keeps ({} frames): its later inputs are not kept",
                           SessionRecording::kMaxFrames);
    }

private:
    const engine::InputRecorder& recorder_;
    bool said_ = false;
};

}  // namespace

SessionRecording::SessionRecording(Application& application, const Options& options)
    : application_(application), options_(options) {
    // Read before followFrames() replaces the clock, and given to both header and clock, so the
    // dates of run and replay begin at the same tick.
    const ReplayStart::Moment start = ReplayStart::now();
    ReplayStart::describe(header_, options_, start, "");
    ReplayStart::followFrames(start);
    // Reading the data takes a while: a run that will want it (a window, --record) reads it beside the
    // game, others only if F9 or a crash asks.
    const auto when = options.headless && options.record.empty() ? std::launch::deferred : std::launch::async;
    // The folder is captured by value because the task may run on another thread or much later.
    // Destroying the last future of an async task waits for it, so a short run may end only once
    // the data is read.
    dataChecksum_ = std::async(when, [dir = application.dataDir()] { return dataChecksum(dir); });
    engine::World& world = application.world();
    if (engine::InputSystem* input = engine::InputSystem::of(world)) {
        recorder_ = &world.addSystem<engine::InputRecorder>(world, *input);
        recorder_->setFrameLimit(kMaxFrames);
        world.addSystem<RecordingLimitNotice>(*recorder_);
    }
    trail_ = &world.addSystem<DigestTrail>();
    currentRecording() = this;
}

SessionRecording::~SessionRecording() {
    if (currentRecording() == this) currentRecording() = nullptr;
    ReplayStart::stopFollowing();
}

SessionRecording* SessionRecording::current() {
    return currentRecording();
}

engine::InputRecording SessionRecording::snapshot(const std::string& summary) {
    engine::InputRecording recording = header_;
    // get() waits for the reading, or does it here when deferred; a shared_future can be asked
    // again by a later snapshot.
    recording.setHeader("data", dataChecksum_.get());
    if (recorder_) recording.frames() = recorder_->recording().frames();
    const std::size_t frames = recording.frames().size();
    for (const engine::Checkpoint& c : trail_->taken()) {
        // The trail goes on after the recorder is full, but digests past the last kept frame have
        // no inputs to replay: with 216000 frames kept, one at 216060 is left out.
        if (c.frame <= frames) recording.checkpoints().push_back(c);
    }
    // The end of a run that stopped in order is checked too.
    const engine::World& world = application_.world();
    // Past the frame limit the counts differ, and neither closing digest nor summary is stored, as
    // a replay could not reach that ending.
    if (!summary.empty() && world.clock().frameCount() == frames) {
        const engine::Checkpoint& last = trail_->close(world);
        // A run ending at frame 120 already has that digest from the trail's regular round; one
        // ending at 130 gets it here.
        if (recording.checkpoints().empty() || recording.checkpoints().back().frame != last.frame)
            recording.checkpoints().push_back(last);
        recording.summary = summary;
    }
    return recording;
}

bool SessionRecording::writeRecord(const std::string& summary, std::string& error) {
    if (options_.record.empty()) return true;
    if (!recorder_) {
        error = "the game has no input system to record";
        return false;
    }
    return snapshot(summary).save(options_.record, error);
}

std::optional<std::filesystem::path> SessionRecording::writeToStateFolder(std::string& error) {
    const engine::DateTime now = engine::DateTime::now();
    const std::string stem = fmt::format("ridgeline-{}-{:04}{:02}{:02}-{:02}{:02}{:02}", version(), now.year(),
                                         now.month(), now.day(), now.hour(), now.minute(), now.second());
    const std::filesystem::path dir = application_.stateDir() / "replays";
    std::filesystem::path file = dir / (stem + ".replay");
    for (int n = 2; std::filesystem::exists(file); ++n) file = dir / fmt::format("{}-{}.replay", stem, n);
    if (!snapshot().save(file, error)) return std::nullopt;
    return file;
}

}  // namespace app
