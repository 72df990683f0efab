#pragma once

#include "engine/audio/Voice.h"

#include <functional>

namespace engine {

// Plays nothing but runs through its clip as a device would, so lengths and is-playing stay true
// without a sound card. Time moves only through advance(), by real (unscaled) seconds times pitch.
class NullVoice : public Voice {
public:
    explicit NullVoice(std::function<double()> audioClock);

    void play(std::shared_ptr<const AudioClip> clip) override;
    void playAt(std::shared_ptr<const AudioClip> clip, double audioTime) override;
    void playAfter(std::shared_ptr<const AudioClip> clip, double seconds) override;
    void stop() override;
    void pause() override;
    void resume() override;
    State state() const override { return state_; }
    double time() const override { return position_; }

    void setGain(float) override {}
    void setPitch(float pitch) override { pitch_ = pitch < 0 ? 0 : pitch; }
    void setLooping(bool loop) override { loop_ = loop; }
    void place(const VoicePlacement&) override {}
    void advance(double seconds) override;

private:
    void run(double seconds);

    std::function<double()> audioClock_;
    State state_ = State::Stopped;
    double position_ = 0;
    double wait_ = 0;
    float pitch_ = 1;
    bool loop_ = false;
};

}  // namespace engine
