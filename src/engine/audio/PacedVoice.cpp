/*
 * Sends each playback command to both a silent timekeeping twin and the real device voice. State
 * and time are read from the twin, so a command that reached only one of them would let the
 * answers drift from what is heard.
 */
#include "engine/audio/PacedVoice.h"

namespace engine {

// The twin's clock is a constant zero, which is enough because only its playAt() reads the clock
// and this class never calls that.
PacedVoice::PacedVoice(std::unique_ptr<Voice> device) : device_(std::move(device)), pace_([] { return 0.0; }) {}

void PacedVoice::play(std::shared_ptr<const AudioClip> clip) {
    // The twin gets a copy first, since the next line moves the clip away.
    pace_.play(clip);
    device_->play(std::move(clip));
}

void PacedVoice::playAt(std::shared_ptr<const AudioClip> clip, double audioTime) {
    // An absolute time is the device's; the twin has no clock of its own to read it on.
    pace_.play(clip);
    device_->playAt(std::move(clip), audioTime);
}

void PacedVoice::playAfter(std::shared_ptr<const AudioClip> clip, double seconds) {
    pace_.playAfter(clip, seconds);
    device_->playAfter(std::move(clip), seconds);
}

void PacedVoice::stop() {
    pace_.stop();
    device_->stop();
}

void PacedVoice::pause() {
    pace_.pause();
    device_->pause();
}

void PacedVoice::resume() {
    pace_.resume();
    device_->resume();
}

void PacedVoice::setPitch(float pitch) {
    pace_.setPitch(pitch);
    device_->setPitch(pitch);
}

void PacedVoice::setLooping(bool loop) {
    pace_.setLooping(loop);
    device_->setLooping(loop);
}

void PacedVoice::advance(double seconds) {
    pace_.advance(seconds);
    device_->advance(seconds);
}

}  // namespace engine
