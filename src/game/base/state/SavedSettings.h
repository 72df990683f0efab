#pragma once

#include <string>

namespace game {

// Writes to the settings store that must outlive a crash right after them: each one is set and saved.
// Reads of the player's options check what they find: a value of the wrong type or out of range (a
// hand-edited or older save) gives the default, with a warning naming the key.
class SavedSettings {
public:
    static void writeInt(const std::string& key, int value);
    static void writeFloat(const std::string& key, float value);

    static float readFloat(const std::string& key, float def, float min, float max);
    static int readInt(const std::string& key, int def, int min, int max);
    static bool readFlag(const std::string& key, bool def);
};

}  // namespace game
