/*
 * Makes clips of one or two interleaved float channels, either from samples in memory or from
 * files read with libsndfile. A file is opened and checked in one place, whether it is then
 * decoded in full or only measured. Frame count and channel count are fixed when a clip is made,
 * while the samples of a file-backed clip may be dropped and are decoded again when next asked
 * for.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <sndfile.h>

#include <atomic>
#include <optional>

namespace engine {
namespace {

// Atomic, so clips made on different threads still get different ids.
std::atomic<std::uint64_t> nextClipId{1};

std::vector<float> mixDownToMono(const std::vector<float>& in, int channels) {
    std::vector<float> out(in.size() / static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < out.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += in[f * static_cast<std::size_t>(channels) + c];
        out[f] = sum / static_cast<float>(channels);
    }
    return out;
}

struct Decoded {
    std::vector<float> samples;
    int channels = 0;
    int sampleRate = 0;
};

// The file opened with its layout; null (one error line) when it cannot be read or holds no audio.
SNDFILE* openSound(const std::filesystem::path& file, const std::string& name, SF_INFO& info) {
    // libsndfile wants the format field zeroed before it opens a file for reading.
    info = SF_INFO{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) {
        // With no handle to ask, the null argument fetches the error of the failed open.
        log::errorf("audio clip '{}': cannot decode {}: {}", name, file.string(), sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0) {
        sf_close(sf);
        log::errorf("audio clip '{}': {} holds no audio", name, file.string());
        return nullptr;
    }
    return sf;
}

// Interleaved samples of one or two channels; none when the file cannot be read or holds no audio.
std::optional<Decoded> decode(const std::filesystem::path& file, const std::string& name) {
    SF_INFO info;
    SNDFILE* sf = openSound(file, name, info);
    if (!sf) return std::nullopt;
    Decoded out;
    out.samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    sf_count_t got = sf_readf_float(sf, out.samples.data(), info.frames);
    sf_close(sf);
    if (got <= 0) {
        log::errorf("audio clip '{}': {} holds no audio", name, file.string());
        return std::nullopt;
    }
    // The buffer was sized from the header's frame count; when fewer frames could be read, this
    // cuts off the unread tail so it does not play as silence.
    out.samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
    out.channels = info.channels;
    out.sampleRate = info.samplerate;
    if (out.channels > 2) {
        out.samples = mixDownToMono(out.samples, out.channels);
        out.channels = 1;
    }
    return out;
}

}  // namespace

// frames_ is computed from the member samples_, already filled because it is declared before
// frames_; the parameter has been moved from by then. The channel count must be at least one.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate,
                     std::filesystem::path file)
    : name_(std::move(name)),
      file_(std::move(file)),
      samples_(std::move(samples)),
      frames_(samples_.size() / static_cast<std::size_t>(channels)),
      channels_(channels),
      sampleRate_(sampleRate),
      id_(nextClipId++) {}

AudioClip::AudioClip(std::string name, std::filesystem::path file, std::size_t frames, int channels,
                     int sampleRate)
    : name_(std::move(name)),
      file_(std::move(file)),
      frames_(frames),
      channels_(channels),
      sampleRate_(sampleRate),
      id_(nextClipId++) {}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> interleaved,
                                                        int channels, int sampleRate) {
    // The channel range is tested first, so the remainder is not taken by zero. Five samples in
    // two channels are refused as half a frame is left over; an empty vector passes and gives a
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
    std::optional<Decoded> d = decode(file, name);
    if (!d) return nullptr;
    return std::make_shared<const AudioClip>(std::move(name), std::move(d->samples), d->channels,
                                             d->sampleRate, file);
}

std::shared_ptr<const AudioClip> AudioClip::describeFile(const std::filesystem::path& file,
                                                         std::string name) {
    SF_INFO info;
    SNDFILE* sf = openSound(file, name, info);
    if (!sf) return nullptr;
    sf_close(sf);
    // Reports the channel count that decoding would end up with, so a six-channel file is
    // described as mono. samples() compares against this later.
    return std::make_shared<const AudioClip>(std::move(name), file, static_cast<std::size_t>(info.frames),
                                             info.channels == 2 ? 2 : 1, info.samplerate);
}

const std::vector<float>& AudioClip::samples() const {
    if (samples_.empty() && frames_ > 0 && !file_.empty()) {
        std::optional<Decoded> d = decode(file_, name_);
        // Voices may already rely on the clip's length and layout, so samples that no longer match
        // are refused and the clip stays empty.
        if (d && d->channels == channels_ &&
            d->samples.size() == frames_ * static_cast<std::size_t>(channels_)) {
            samples_ = std::move(d->samples);
        } else if (d) {
            log::errorf("audio clip '{}': {} changed since it was first decoded", name_, file_.string());
        }
    }
    return samples_;
}

void AudioClip::dropSamples() const {
    // Swapping with an empty vector releases the memory, where clear() would keep the capacity.
    // References obtained from samples() see an empty vector afterwards.
    if (!file_.empty()) std::vector<float>().swap(samples_);
}

}  // namespace engine
