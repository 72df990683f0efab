#pragma once

#include <string>

namespace game {

// Writes to the settings store that must outlive a crash right after them: each one is set and saved.
class SavedSettings {
public:
    static void writeInt(const std::string& key, int value);
    static void writeFloat(const std::string& key, float value);
};

}  // namespace game
