#pragma once

#include "engine/core/System.h"
#include "engine/replay/InputRecording.h"

#include <functional>

namespace engine {

class InputSystem;
class World;

// Writes down, frame by frame, what a run's input system saw: the frame's wall time, the audio clock,
// the screen size when it changes and every event, whichever source (a window, a script, the bot)
// produced them. Install it before the first frame, after the input and audio systems: it reads the frame's events once the
// input system has polled, and from then on hands the world one audio-clock reading per frame, the one
// it writes down, so that a replay can hand back the very same.
class InputRecorder : public System {
public:
    InputRecorder(World& world, InputSystem& input);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void frameStart(World& world) override;

    // Past this many frames the recorder keeps no more (the run goes on; the recording stops there).
    void setFrameLimit(std::size_t frames) { limit_ = frames; }
    bool full() const { return recording_.frames().size() >= limit_; }

    // The frames recorded so far; the header and digests are the caller's to fill in.
    InputRecording& recording() { return recording_; }
    const InputRecording& recording() const { return recording_; }

private:
    World& world_;
    InputSystem& input_;
    InputRecording recording_;
    std::function<double()> deviceClock_;
    double audioTime_ = 0;
    RecordedFrame::Size screen_;
    std::size_t limit_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
