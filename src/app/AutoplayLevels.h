#pragma once

#include <filesystem>
#include <vector>

namespace app {

// What the shipped level files say about their animals, read without loading a scene: which levels are
// in play and how many animals each one runs.
class AutoplayLevels {
public:
    // Animals listed by level `index`'s definition (targets and others); -1 when the file is unreadable.
    static int animalCount(const std::filesystem::path& dataDir, int index, bool targetsOnly);
    // Indices (from 0) of the levels whose definition lists targets.
    static std::vector<int> populated(const std::filesystem::path& dataDir);
    // The populated level with the most animals; -1 when none is populated.
    static int heaviest(const std::filesystem::path& dataDir);
};

}  // namespace app
