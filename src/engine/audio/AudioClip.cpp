/*
 * Turns sound files or raw sample vectors into shared, read-only clips. decodeFile reads the whole
 * file through libsndfile, folds more than two channels into one, and hands the result to
 * fromSamples, which checks the layout before it builds the clip. Failure in either is a logged
 * error and a null pointer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <sndfile.h>

#include <atomic>

namespace engine {
namespace {

// Atomic, so clips made on different threads still get distinct ids.
std::atomic<std::uint64_t> nextClipId{1};

// Averages instead of summing, which keeps the result within the input's range: a four-channel
// frame of 1, 0, 0.5, 0.5 becomes 0.5.
std::vector<float> mixDownToMono(const std::vector<float>& in, int channels) {
    std::vector<float> out(in.size() / static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < out.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += in[f * static_cast<std::size_t>(channels) + c];
        out[f] = sum / static_cast<float>(channels);
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      sampleRate_(sampleRate),
      id_(nextClipId++) {}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> interleaved,
                                                        int channels, int sampleRate) {
    // The remainder test rejects a partial last frame: 5 samples in 2 channels fail. Zero channels
    // are caught first, before they could become the divisor. An empty vector passes and gives a
    // clip of zero frames.
    if (channels < 1 || channels > 2 || sampleRate <= 0 ||
        interleaved.size() % static_cast<std::size_t>(channels)) {
        log::errorf("audio clip '{}': {} samples, {} channels at {} Hz is not a usable layout", name,
                    interleaved.size(), channels, sampleRate);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(interleaved), channels, sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::decodeFile(const std::filesystem::path& file, std::string name) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) {
        log::errorf("audio clip '{}': cannot decode {}: {}", name, file.string(), sf_strerror(nullptr));
        return nullptr;
    }
    std::vector<float> samples;
    bool ok = info.channels > 0 && info.samplerate > 0 && info.frames >= 0;
    if (ok) {
        samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
        sf_count_t got = sf_readf_float(sf, samples.data(), info.frames);
        // A read can deliver fewer frames than the header declares; shrinking to what arrived
        // leaves no silent tail.
        samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
        ok = got > 0;
    }
    sf_close(sf);
    if (!ok) {
        log::errorf("audio clip '{}': {} holds no audio", name, file.string());
        return nullptr;
    }
    int channels = info.channels;
    if (channels > 2) {
        samples = mixDownToMono(samples, channels);
        channels = 1;
    }
    return fromSamples(std::move(name), std::move(samples), channels, info.samplerate);
}

}  // namespace engine
