/*
 * Gives the audio tests their fixture, their synthetic clips and the functions that turn rendered
 * sound into numbers. Clips are computed in memory as mono samples, the fixture plays them through
 * a loopback device at kRate, and render() returns interleaved stereo, two floats to a frame. The
 * measuring functions convert seconds to frames at kRate, so they suit only output rendered at
 * that rate.
 */
#include "LoopbackAudio.h"

#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace audio_test {

using engine::AudioClip;

// Rounds, since a product such as seconds * kRate can land just below a whole number and
// truncation would lose a frame.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

namespace {

std::pair<std::size_t, std::size_t> frameSpan(const std::vector<float>& stereo, double from, double to) {
    std::size_t frames = stereo.size() / 2;
    auto a = std::min(frames, static_cast<std::size_t>(std::max(0, framesIn(from))));
    auto b = std::min(frames, static_cast<std::size_t>(std::max(0, framesIn(to))));
    return {a, std::max(a, b)};
}

// valueAt receives the time in seconds and the fraction of the clip, which runs from 0 to just
// under 1; each clip below uses the one that suits it.
std::vector<float> synthesize(double seconds, int rate, auto valueAt) {
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = valueAt(static_cast<double>(i) / rate, static_cast<double>(i) / samples.size());
    }
    return samples;
}

}  // namespace

Levels rms(const std::vector<float>& stereo, double fromSeconds, double toSeconds) {
    auto [a, b] = frameSpan(stereo, fromSeconds, toSeconds);
    Levels sum;
    for (std::size_t f = a; f < b; ++f) {
        sum.left += stereo[2 * f] * stereo[2 * f];
        sum.right += stereo[2 * f + 1] * stereo[2 * f + 1];
    }
    // At least 1, so an empty window gives zero levels, which read as silence, instead of dividing
    // by zero.
    double n = std::max<double>(1.0, static_cast<double>(b - a));
    return {std::sqrt(sum.left / n), std::sqrt(sum.right / n)};
}

// Averages signed samples, so it suits constant and ramp clips; a tone would cancel itself to
// about zero and needs rms().
double meanLevel(const std::vector<float>& stereo, double fromSeconds, double toSeconds) {
    auto [a, b] = frameSpan(stereo, fromSeconds, toSeconds);
    double sum = 0;
    for (std::size_t f = a; f < b; ++f) sum += stereo[2 * f] + stereo[2 * f + 1];
    return sum / std::max<double>(1.0, 2.0 * static_cast<double>(b - a));
}

double onset(const std::vector<float>& stereo, float threshold) {
    for (std::size_t f = 0; f < stereo.size() / 2; ++f) {
        if (std::abs(stereo[2 * f]) > threshold || std::abs(stereo[2 * f + 1]) > threshold) {
            return static_cast<double>(f) / kRate;
        }
    }
    return -1.0;
}

std::shared_ptr<const AudioClip> toneClip(const std::string& name, double seconds, int rate) {
    return AudioClip::fromSamples(
        name,
        synthesize(
            seconds, rate,
            [](double t, double) { return static_cast<float>(0.5 * std::sin(2.0 * M_PI * 440.0 * t)); }),
        1, rate);
}

// Uses the fraction and not the time, so the ramp covers its whole range whatever the clip's
// length. rampAt in the playback tests relies on this.
std::shared_ptr<const AudioClip> rampClip(const std::string& name, double seconds, int rate) {
    return AudioClip::fromSamples(
        name, synthesize(seconds, rate, [](double, double u) { return static_cast<float>(0.1 + 0.8 * u); }),
        1, rate);
}

std::shared_ptr<const AudioClip> constantClip(const std::string& name, float value, double seconds,
                                              int rate) {
    return AudioClip::fromSamples(name, synthesize(seconds, rate, [value](double, double) { return value; }),
                                  1, rate);
}

// The audio reference comes from installing into world, so world must stay declared before audio
// in the class: members are initialised in that order.
LoopbackAudio::LoopbackAudio()
    : audio(engine::installAudio(world, engine::AudioOptions::loopback(kRate))),
      listener(world.createObject("Main Camera")) {
    listener->addComponent<engine::AudioListener>();
}

// A null clip is accepted for voices that only play one-shots. The object stays in the world until
// it is destroyed, so a test that adds several voices has to stop the earlier ones itself.
engine::AudioSource* LoopbackAudio::addVoice(const std::string& name, std::shared_ptr<const AudioClip> clip,
                                             const engine::Vec3& position, float spatialBlend) {
    auto* go = world.createObject(name);
    go->transform().setPosition(position);
    auto* source = go->addComponent<engine::AudioSource>();
    source->setClip(std::move(clip));
    source->setSpatialBlend(spatialBlend);
    return source;
}

std::vector<float> LoopbackAudio::render(double seconds) {
    return audio.renderLoopback(framesIn(seconds));
}

std::vector<float> LoopbackAudio::tickAndRender(double seconds) {
    // The tick comes first so that moves made since the last frame are in place before the samples
    // are mixed.
    world.tick(static_cast<float>(seconds));
    return render(seconds);
}

}  // namespace audio_test
