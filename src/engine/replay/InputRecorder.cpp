/*
 * Records each frame's input and timing while standing in for the world's audio clock: the
 * constructor keeps the clock's own source and installs one that returns audioTime_, which
 * frameStart refreshes.
 */
#include "engine/replay/InputRecorder.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"

namespace engine {

InputRecorder::InputRecorder(World& world, InputSystem& input)
    : world_(world), input_(input), deviceClock_(world.clock().audioTimeSource()) {
    world.clock().setAudioTimeSource([this] { return audioTime_; });
}

InputRecorder::~InputRecorder() {
    // The installed source captures `this`, so it must not outlive the recorder.
    world_.clock().setAudioTimeSource(deviceClock_);
}

void InputRecorder::frameStart(World& world) {
    const Clock& clock = world.clock();
    audioTime_ = deviceClock_ ? deviceClock_() : clock.realTime();
    // Tested after the clock reading, so audio time still advances once recording stops.
    if (full()) return;
    RecordedFrame frame;
    frame.dt = clock.realDeltaTime();
    frame.audioTime = audioTime_;
    const RecordedFrame::Size screen{Screen::width(), Screen::height()};
    if (recording_.frames().empty() || screen != screen_) frame.screen = screen;
    screen_ = screen;
    frame.events = input_.frameEvents();
    recording_.frames().push_back(std::move(frame));
}

}  // namespace engine
