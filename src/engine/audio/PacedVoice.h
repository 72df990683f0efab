#pragma once

#include "engine/audio/NullVoice.h"

#include <memory>

namespace engine {

// A device voice that answers the game's questions (is it playing, how far in) from a silent twin that
// runs through the same clip by the frames' real time, not from the device's own pace, so the answers
// are the same in a run and in its replay, with or without a sound card.
class PacedVoice : public Voice {
public:
    explicit PacedVoice(std::unique_ptr<Voice> device);

    void play(std::shared_ptr<const AudioClip> clip) override;
    void playAt(std::shared_ptr<const AudioClip> clip, double audioTime) override;
    void playAfter(std::shared_ptr<const AudioClip> clip, double seconds) override;
    void stop() override;
    void pause() override;
    void resume() override;
    State state() const override { return pace_.state(); }
    double time() const override { return pace_.time(); }

    void setGain(float gain) override { device_->setGain(gain); }
    void setPitch(float pitch) override;
    void setLooping(bool loop) override;
    void place(const VoicePlacement& placement) override { device_->place(placement); }
    void advance(double seconds) override;

private:
    std::unique_ptr<Voice> device_;
    NullVoice pace_;
};

}  // namespace engine
