#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Clips by name, decoded once. A name is a path relative to <data>/sounds, with or without its
// .wav/.ogg extension; names that would leave that folder are refused.
class SoundLibrary {
public:
    explicit SoundLibrary(std::filesystem::path dataDir);

    // Null when the clip cannot be had; the reason is logged once per name.
    std::shared_ptr<const AudioClip> load(const std::string& name);
    // Makes a clip built in memory reachable by its name.
    void add(std::shared_ptr<const AudioClip> clip);
    // Without a sound device nothing plays the samples: clips loaded from then on read only their layout
    // and length (they decode their file should anything ask for the samples).
    void setSamplesWanted(bool wanted) { samplesWanted_ = wanted; }

private:
    std::filesystem::path locate(const std::string& name) const;

    std::filesystem::path soundsDir_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
    bool samplesWanted_ = true;
};

}  // namespace engine
