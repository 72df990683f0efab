#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples, one or two channels. Immutable once made, shared by voices.
class AudioClip {
public:
    // Null (and one error line) when the layout is unusable.
    static std::shared_ptr<const AudioClip> fromSamples(std::string name, std::vector<float> interleaved,
                                                        int channels, int sampleRate);
    // Decodes a WAV or OGG file with libsndfile; more than two channels are mixed down to mono.
    static std::shared_ptr<const AudioClip> decodeFile(const std::filesystem::path& file, std::string name);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double length() const { return static_cast<double>(frames()) / sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    // Unique per clip for the lifetime of the process; devices key their buffers by it.
    std::uint64_t id() const { return id_; }

    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
    std::uint64_t id_;
};

}  // namespace engine
