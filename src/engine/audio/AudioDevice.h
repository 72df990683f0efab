#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOptions.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Voice;

// The OpenAL output: a real device (OpenAL's null driver counts as one), a loopback device that
// mixes into our own buffer on request, or no OpenAL at all (null output). Owns the clip buffers.
//
// The audio clock is the device's sample position in seconds (ALC_SOFT_device_clock; wall time since
// opening where OpenAL lacks it). It stands still whenever nothing is mixed: at 0 for good with null
// output, between renders with loopback, and when a real device stops mixing.
class AudioDevice {
public:
    explicit AudioDevice(const AudioOptions& options);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // What was opened: Device, Loopback or None.
    AudioOutput output() const { return output_; }
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Frames mixed per device update; 1 for loopback, whose renders split exactly at scheduled starts.
    int blockFrames() const { return blockFrames_; }
    double time() const;

    // Loopback only: mixes `frames` stereo frames (interleaved float L, R), starting scheduled voices
    // on the exact frame of their time, and advances the clock by them.
    std::vector<float> renderLoopback(int frames);

    std::unique_ptr<Voice> createVoice();
    void setListenerGain(float gain);
    // Changes made between these reach the mixer together, in one update.
    void deferUpdates();
    void processUpdates();
    // Real devices start scheduled voices when a frame finds their time has come.
    void startDueVoices();
    // Frees the buffers of clips nobody holds any more.
    void releaseUnusedBuffers();

private:
    friend class OpenAlVoice;
    struct Al;
    struct PendingStart {
        unsigned source;
        double time;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned id;
    };

    bool openDevice(const AudioOptions& options, std::string& why);
    bool openLoopback(const AudioOptions& options, std::string& why);
    // Creates and binds the context; closes the device when that fails.
    bool startContext(const int* attributes, std::string& why);
    void closeDevice();
    void bind();
    unsigned bufferFor(const std::shared_ptr<const AudioClip>& clip);
    void scheduleStart(unsigned source, double audioTime);
    void cancelStart(unsigned source);
    bool startPending(unsigned source) const;
    std::int64_t frameAt(double audioTime) const;
    template <typename Due>
    void startPendingWhere(Due due);

    std::unique_ptr<Al> al_;
    bool voicesFollowFrames_ = false;
    AudioOutput output_ = AudioOutput::None;
    std::string name_ = "null output";
    int sampleRate_ = 0;
    int blockFrames_ = 0;
    bool hasDeviceClock_ = false;
    std::chrono::steady_clock::time_point openedAt_ = std::chrono::steady_clock::now();
    std::int64_t renderedFrames_ = 0;
    std::vector<PendingStart> pending_;
    std::unordered_map<std::uint64_t, Buffer> buffers_;
};

}  // namespace engine
