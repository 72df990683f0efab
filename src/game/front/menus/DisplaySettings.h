#pragma once

#include <string>

namespace game {

// Full screen or a window, and the window's size, kept in the settings store so the next start opens
// the way the player left it.
struct DisplaySettings {
    static inline const std::string kFullScreenKey = "FullScreen";
    static inline const std::string kWindowWidthKey = "WindowWidth";
    static inline const std::string kWindowHeightKey = "WindowHeight";
    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 480;
    static constexpr int kMaxWidth = 7680;
    static constexpr int kMaxHeight = 4320;

    bool fullScreen = false;
    int windowWidth = 1280;
    int windowHeight = 720;

    static DisplaySettings load();
    // Stores the choice and asks the display for it.
    static void storeFullScreen(bool on);
    // A window size outside the limits (a minimised or half-made window) is not kept.
    static void storeWindowSize(int width, int height);
};

}  // namespace game
