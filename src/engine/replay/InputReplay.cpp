/*
 * Stands in for live input with a recorded run: step() moves to the next frame, and the audio
 * clock callback and poll() then read that same frame, so step() has to come before the tick.
 */
#include "engine/replay/InputReplay.h"

#include "engine/core/World.h"
#include "engine/platform/Screen.h"

namespace engine {

InputReplay::InputReplay(InputRecording recording) : recording_(std::move(recording)) {}

InputReplay::~InputReplay() {
    // The callback captures this, so it must not outlive the replay.
    if (world_) world_->clock().setAudioTimeSource({});
}

void InputReplay::attach(World& world) {
    world_ = &world;
    world.clock().setAudioTimeSource([this] {
        // frame_ counts from 1, so frame 1 reads index 0.
        return frame_ == 0 || frame_ > frameCount() ? 0.0 : recording_.frames()[frame_ - 1].audioTime;
    });
}

float InputReplay::step() {
    if (finished()) return 0.0f;
    ++frame_;
    polled_ = false;
    const RecordedFrame& f = recording_.frames()[frame_ - 1];
    if (f.screen) Screen::setSize(f.screen->width, f.screen->height);
    return f.dt;
}

void InputReplay::poll(std::vector<InputEvent>& out) {
    // One poll per stepped frame: a frame ticked without a step hears nothing.
    if (polled_ || frame_ == 0) return;
    polled_ = true;
    const auto& events = recording_.frames()[frame_ - 1].events;
    out.insert(out.end(), events.begin(), events.end());
}

}  // namespace engine
