#pragma once

#include "engine/audio/Voice.h"

#include <optional>

namespace engine {

class AudioDevice;

// A voice on one OpenAL source. Sources are always listener-relative: the audio system works out
// each voice's place relative to the listener, so the OpenAL listener never moves.
class OpenAlVoice : public Voice {
public:
    OpenAlVoice(AudioDevice& device, unsigned source);
    ~OpenAlVoice() override;
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void play(std::shared_ptr<const AudioClip> clip) override;
    void playAt(std::shared_ptr<const AudioClip> clip, double audioTime) override;
    void playAfter(std::shared_ptr<const AudioClip> clip, double seconds) override;
    void stop() override;
    void pause() override;
    void resume() override;
    State state() const override;
    double time() const override;

    void setGain(float gain) override;
    void setPitch(float pitch) override;
    void setLooping(bool loop) override;
    void place(const VoicePlacement& placement) override;

private:
    // Rewound and holding this clip's buffer; false when the clip has no usable buffer.
    bool load(std::shared_ptr<const AudioClip> clip);

    AudioDevice& device_;
    unsigned source_;
    // Paused before a scheduled start came: resume starts from the beginning.
    bool heldBeforeStart_ = false;
    std::optional<VoicePlacement> placed_;
};

}  // namespace engine
