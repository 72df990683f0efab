#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace audio_test {

constexpr int kRate = 48000;

// Per-channel loudness of a stretch of rendered stereo.
struct Levels {
    double left = 0;
    double right = 0;
};

int framesIn(double seconds);
Levels rms(const std::vector<float>& stereo, double fromSeconds, double toSeconds);
// Seconds at which either channel first exceeds `threshold`; negative when it never does.
double onset(const std::vector<float>& stereo, float threshold = 1e-3f);
// Mean of both channels over a stretch: tracks the value of a slowly changing clip.
double meanLevel(const std::vector<float>& stereo, double fromSeconds, double toSeconds);

std::shared_ptr<const engine::AudioClip> toneClip(const std::string& name, double seconds, int rate = kRate);
// Its value rises steadily from 0.1 to 0.9, so the level heard tells the position in the clip.
std::shared_ptr<const engine::AudioClip> rampClip(const std::string& name, double seconds, int rate = kRate);
std::shared_ptr<const engine::AudioClip> constantClip(const std::string& name, float value, double seconds,
                                                      int rate = kRate);

// A world whose audio renders through OpenAL's loopback device, with a listener at the origin
// looking down +Z. OpenAL glides a voice's gains to a new place or level over some tens of
// milliseconds (a swing from hard left to hard right takes about 45 ms), so measurements skip
// kSettle after such a change.
class LoopbackAudio : public ::testing::Test {
protected:
    static constexpr double kSettle = 0.05;

    LoopbackAudio();

    engine::AudioSource* addVoice(const std::string& name, std::shared_ptr<const engine::AudioClip> clip,
                                  const engine::Vec3& position = engine::Vec3(0.0f),
                                  float spatialBlend = 0.0f);
    std::vector<float> render(double seconds);
    // A frame of the world loop followed by a render of that much audio.
    std::vector<float> tickAndRender(double seconds);

    engine::World world;
    engine::AudioSystem& audio;
    engine::GameObject* listener;
};

}  // namespace audio_test
