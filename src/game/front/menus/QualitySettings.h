#pragma once

#include <string>

namespace game {

// The quality option, 0 (low) to 2 (high), stored as the slider leaves it under "Quality". It sets how
// far the cameras draw and how many particles rain, smoke and dust throw: a third of each at low, two
// thirds at medium, everything at high; and the sun's shadows: none at low (actors get a contact
// darkening), a small hard-edged map at medium, a large soft one at high.
struct QualitySettings {
    static constexpr float kLowest = 0.0f;
    static constexpr float kHighest = 2.0f;
    static constexpr float kDefault = kHighest;

    static float load();
    // Stores the value and applies it at once.
    static void store(float value);
    static void apply(float value);
    // The step a value stands for: 0, 1 or 2.
    static int level(float value);
    static std::string label(float value);
};

}  // namespace game
