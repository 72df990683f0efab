#pragma once

#include <string>

namespace engine {

// Where sound goes. Auto tries the default device, then OpenAL's null driver, then silent null output.
enum class AudioOutput { Auto, Device, Loopback, None };

struct AudioOptions {
    AudioOutput output = AudioOutput::Auto;
    // Device to open for Auto/Device; empty means the system default.
    std::string deviceName;
    // Loopback renders stereo float at this rate (44100 or 48000).
    int loopbackRate = 48000;
    // Loopback only: render each frame's real time at the end of the frame, so a hand-stepped world
    // clock drives the mixer and the audio clock instead of explicit renderLoopback calls.
    bool loopbackFollowsClock = false;
    // Whether a voice is playing, and how far into its clip, as the game asks, follows the frames (each
    // frame's real time) rather than the device, which plays at its own pace: what a replay needs.
    bool voicesFollowFrames = false;
    // Root holding sounds/; empty means $RIDGELINE_DATA_DIR, else ./data.
    std::string dataDir;

    static AudioOptions loopback(int rate = 48000) {
        AudioOptions o;
        o.output = AudioOutput::Loopback;
        o.loopbackRate = rate;
        return o;
    }
    static AudioOptions nullOutput() {
        AudioOptions o;
        o.output = AudioOutput::None;
        return o;
    }
};

}  // namespace engine
