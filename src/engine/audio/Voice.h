#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoicePlacement.h"

#include <memory>

namespace engine {

// One stream of sound: an OpenAL source, or a silent stand-in that keeps time when there is no device.
class Voice {
public:
    enum class State { Stopped, Scheduled, Playing, Paused };

    virtual ~Voice() = default;

    // From the start; a voice that is already playing starts over.
    virtual void play(std::shared_ptr<const AudioClip> clip) = 0;
    // Starts from the beginning when the audio clock reaches audioTime (at once if that has passed).
    virtual void playAt(std::shared_ptr<const AudioClip> clip, double audioTime) = 0;
    // Starts from the beginning `seconds` from now on the voice's own clock.
    virtual void playAfter(std::shared_ptr<const AudioClip> clip, double seconds) = 0;
    virtual void stop() = 0;
    // Keeps the position; pausing a voice still waiting for its scheduled time holds it at the start.
    virtual void pause() = 0;
    // Only a paused voice resumes; a stopped one stays silent.
    virtual void resume() = 0;
    virtual State state() const = 0;
    // Seconds into the clip.
    virtual double time() const = 0;

    virtual void setGain(float gain) = 0;
    virtual void setPitch(float pitch) = 0;
    virtual void setLooping(bool loop) = 0;
    virtual void place(const VoicePlacement& placement) = 0;
    // Real seconds that passed, for voices that keep time themselves.
    virtual void advance(double /*seconds*/) {}

    bool sounding() const {
        State s = state();
        return s == State::Playing || s == State::Scheduled;
    }

protected:
    std::shared_ptr<const AudioClip> clip_;
};

}  // namespace engine
