#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples, one or two channels. Immutable once made, shared by voices.
// A clip decoded from a file lets its samples go once a device holds its own copy, and decodes the file
// again should another device ask: music would otherwise sit in memory twice for the whole run.
class AudioClip {
public:
    // Null (and one error line) when the layout is unusable.
    static std::shared_ptr<const AudioClip> fromSamples(std::string name, std::vector<float> interleaved,
                                                        int channels, int sampleRate);
    // Decodes a WAV or OGG file with libsndfile; more than two channels are mixed down to mono.
    static std::shared_ptr<const AudioClip> decodeFile(const std::filesystem::path& file, std::string name);
    // Reads only the file's layout and length, for where nothing will play it; the samples are decoded
    // the first time they are asked for.
    static std::shared_ptr<const AudioClip> describeFile(const std::filesystem::path& file, std::string name);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames()) / sampleRate_; }
    // Empty when a dropped clip's file can no longer be decoded (one error line).
    const std::vector<float>& samples() const;
    // For a device that has copied the samples; a clip made from samples in memory keeps them.
    void dropSamples() const;
    // Unique per clip for the lifetime of the process; devices key their buffers by it.
    std::uint64_t id() const { return id_; }

    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate,
              std::filesystem::path file = {});
    // A clip whose samples stay in `file` until asked for.
    AudioClip(std::string name, std::filesystem::path file, std::size_t frames, int channels, int sampleRate);

private:
    std::string name_;
    std::filesystem::path file_;
    mutable std::vector<float> samples_;
    std::size_t frames_;
    int channels_;
    int sampleRate_;
    std::uint64_t id_;
};

}  // namespace engine
