/*
 * Keeps the state and position of a clip by arithmetic alone, with no sound output. The play calls
 * set the state, and advance() first uses up any scheduled wait, then moves the position and ends
 * or wraps the clip.
 */
#include "engine/audio/NullVoice.h"

#include <cmath>

namespace engine {

NullVoice::NullVoice(std::function<double()> audioClock) : audioClock_(std::move(audioClock)) {}

void NullVoice::play(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    position_ = 0;
    wait_ = 0;
    // Playing therefore implies a clip, which run() relies on when it reads the length.
    state_ = clip_ ? State::Playing : State::Stopped;
}

void NullVoice::playAt(std::shared_ptr<const AudioClip> clip, double audioTime) {
    // The stalled clock cannot tell when the time comes, so the lead left now is waited out in real time.
    playAfter(std::move(clip), audioTime - audioClock_());
}

void NullVoice::playAfter(std::shared_ptr<const AudioClip> clip, double seconds) {
    play(std::move(clip));
    // Set after play(), which clears it. A lead of zero or less starts the clip at once from its
    // beginning.
    wait_ = seconds;
    if (state_ == State::Playing && wait_ > 0) state_ = State::Scheduled;
}

void NullVoice::stop() {
    state_ = State::Stopped;
    position_ = 0;
    wait_ = 0;
}

void NullVoice::pause() {
    if (state_ == State::Scheduled) position_ = 0;
    if (state_ == State::Playing || state_ == State::Scheduled) state_ = State::Paused;
}

void NullVoice::resume() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void NullVoice::advance(double seconds) {
    if (state_ == State::Scheduled) {
        wait_ -= seconds;
        if (wait_ > 0) return;
        state_ = State::Playing;
        // The time left over after the wait goes into the clip: a wait of 0.02 s and a step of
        // 0.05 s start it 0.03 s in.
        seconds = -wait_;
        wait_ = 0;
    }
    if (state_ == State::Playing) run(seconds);
}

void NullVoice::run(double seconds) {
    double length = clip_->length();
    position_ += seconds * pitch_;
    if (position_ < length) return;
    // A looping clip 2 s long that reaches 2.2 wraps to 0.2. A clip of zero length stops even when
    // looping, as the remainder by zero is not a number.
    if (loop_ && length > 0) {
        position_ = std::fmod(position_, length);
    } else {
        stop();
    }
}

}  // namespace engine
