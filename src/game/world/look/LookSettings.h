#pragma once

#include "engine/core/Event.h"

#include <string>

namespace game {

// The player's aim options, kept in the settings store. Look speed is in degrees of turn per pixel of
// drag or mouse motion, whatever the window size; through the scope it is scaled by the field of view,
// so that with a scoped sensitivity of 1 a pixel moves the same share of the scope picture at every zoom.
struct LookSettings {
    static inline const std::string kSensitivityKey = "LookSensitivity";
    static inline const std::string kScopedSensitivityKey = "ScopedSensitivity";
    static inline const std::string kInvertYKey = "InvertY";

    static constexpr float kDefaultSensitivity = 0.1f;
    static constexpr float kMinSensitivity = 0.02f;
    static constexpr float kMaxSensitivity = 0.5f;
    static constexpr float kDefaultScopedSensitivity = 1.0f;
    static constexpr float kMinScopedSensitivity = 0.25f;
    static constexpr float kMaxScopedSensitivity = 2.5f;

    // Raised with the new options whenever one of them is stored.
    static inline engine::Event<void(const LookSettings&)> onChanged;

    float sensitivity = kDefaultSensitivity;
    float scopedSensitivity = kDefaultScopedSensitivity;
    bool invertY = false;

    static LookSettings load();
    static void storeSensitivity(float degreesPerPixel);
    static void storeScopedSensitivity(float scale);
    static void storeInvertY(bool invert);
};

}  // namespace game
