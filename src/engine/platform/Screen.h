#pragma once

#include "engine/core/Math.h"
#include "engine/core/UiRect.h"

namespace engine {

// The size and pixel density of the game's surface; the app sets them when the window is made or resized.
// Canvas scaling, the camera's aspect and the drag threshold read them.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 96.0f;

    static int width();
    static int height();
    static Vec2 size();
    static float dpi();
    // The part of the screen where controls and texts belong, in pixels (origin bottom-left): inset
    // as a phone keeps clear of its rounded corners, and on shapes wider than 16:9 of the camera
    // cut-out on either long side, since the device may be turned either way.
    static UiRect safeArea();

    // Non-positive values are refused with a warning: layouts divide by them.
    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static void reset();
};

}  // namespace engine
