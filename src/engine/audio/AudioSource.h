#pragma once

#include "engine/audio/AudioClipRef.h"
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioSystem;

// A voice on an object. Spatial blend 0 is centred 2D sound; 1 is 3D at the object's position,
// fading linearly from minDistance to silence at maxDistance, without Doppler. Values in between
// pull the sound towards the listener. Volume and pitch writes reach the playing sound at once.
//
// isPlaying is true while the clip or any one-shot sounds, and while a scheduled start waits;
// a paused voice is not playing. Disabling the component stops it.
class AudioSource : public Component {
public:
    // One-shots beyond this many at once take over the oldest.
    static constexpr std::size_t kMaxOneShots = 8;

    AudioSource() = default;
    ~AudioSource() override;

    const AudioClipRef& clip() const { return clip_; }
    // A different clip stops what the voice plays (an empty one just stops it).
    void setClip(AudioClipRef clip);

    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);
    float minDistance() const { return minDistance_; }
    void setMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float distance);

    // From the start; a playing voice restarts. One-shots already sounding carry on.
    void play();
    // Starts the clip when the audio clock reaches audioTime.
    void playScheduled(double audioTime);
    // Stops the clip and every one-shot.
    void stop();
    // Holds the clip and one-shots where they are.
    void pause();
    // Continues a paused voice; after stop() it stays silent.
    void unPause();
    void resume() { unPause(); }
    // An extra overlapping play of `clip` at volume × volumeScale, with this voice's pitch and 3D settings.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);

    bool isPlaying() const;
    // Seconds into the clip.
    double time() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void reflect(Reflection<AudioSource>& r);

    // The audio system calls these once per frame.
    void follow(const ListenerPose& listener);
    void advance(double seconds);

private:
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volumeScale = 1.0f;
        std::uint64_t startedAt = 0;
    };

    AudioSystem* system();
    Voice* mainVoice();
    OneShot* freeOneShot();
    void sanitize();
    std::unique_ptr<Voice> makeVoice(bool looping);
    VoicePlacement placement(const ListenerPose& listener) const;
    VoicePlacement currentPlacement();
    float gainFor(float volumeScale) const { return mute_ ? 0.0f : volume_ * volumeScale; }
    void applyGains();
    void applyPlacement();
    template <typename F>
    void forEachVoice(F f);

    AudioClipRef clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 10.0f;

    AudioSystem* system_ = nullptr;
    std::unique_ptr<Voice> main_;
    std::vector<OneShot> oneShots_;
    std::uint64_t oneShotsStarted_ = 0;
    bool reportedNoSystem_ = false;
};

}  // namespace engine
