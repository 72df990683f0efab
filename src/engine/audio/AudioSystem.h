#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioOptions.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/VoicePlacement.h"
#include "engine/core/System.h"

#include <memory>
#include <vector>

namespace engine {

class AudioListener;
class AudioSource;
class World;

// Runs the audio of one world: the device, the clip library, voices following their objects and
// the listener, and the audio clock fed to the world clock.
//
// With null output, voices advance by each frame's real time (the dt given to World::tick, which a
// headless run fixes), not by game time: a device plays at its own pace whatever the time scale.
class AudioSystem : public System {
public:
    AudioSystem(World& world, const AudioOptions& options);
    ~AudioSystem() override;

    AudioDevice& device() { return *device_; }
    SoundLibrary& clips() { return clips_; }

    double audioTime() const { return device_->time(); }
    // True when the last frame took real time but the audio clock did not move: no device is playing.
    bool clockStalled() const { return stalled_; }
    // Loopback only; see AudioDevice::renderLoopback.
    std::vector<float> renderLoopback(int frames) { return device_->renderLoopback(frames); }

    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
    ListenerPose listenerPose() const;

    void frameStart(World& world) override;
    void lateUpdate(World& world) override;
    void endFrame(World& world) override;
    void sceneUnloaded(World& world) override;

    void addSource(AudioSource* source);
    void removeSource(AudioSource* source);
    void addListener(AudioListener* listener);
    void removeListener(AudioListener* listener);

private:
    void applyListenerGain();

    World& world_;
    AudioOptions options_;
    std::unique_ptr<AudioDevice> device_;
    SoundLibrary clips_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    float masterVolume_ = 1.0f;
    bool muted_ = false;
    double lastRealTime_ = 0.0;
    double lastAudioTime_ = 0.0;
    bool stalled_ = false;
    double unrenderedFrames_ = 0.0;
    int framesSinceBufferSweep_ = 0;
};

}  // namespace engine
