#pragma once

#include "engine/anim/AnimationClip.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Clips by name, read once and shared by every player. A clip that is missing or unreadable is
// logged once and stays missing until clear().
class ClipLibrary {
public:
    // Maps a clip name such as "Fire" to its file; the app points it at data/clips inside the data
    // directory (through the resource path checks).
    using Locator = std::function<std::optional<std::filesystem::path>(const std::string& clipName)>;
    static void setLocator(Locator locator);

    static std::shared_ptr<const AnimationClip> find(const std::string& name);
    // Clips built in code; replaces a clip of the same name.
    static void add(AnimationClip clip);
    static void clear();
};

}  // namespace engine
