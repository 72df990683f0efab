/*
 * Reads the window choices from the settings store and writes them back. The full-screen choice
 * also goes to the display at once, while a window size is just recorded.
 */
#include "game/front/menus/DisplaySettings.h"

#include "engine/platform/Display.h"
#include "engine/platform/Settings.h"
#include "game/base/state/SavedSettings.h"

namespace game {

DisplaySettings DisplaySettings::load() {
    DisplaySettings d;
    d.fullScreen = SavedSettings::readFlag(kFullScreenKey, false);
    d.windowWidth = SavedSettings::readInt(kWindowWidthKey, d.windowWidth, kMinWidth, kMaxWidth);
    d.windowHeight = SavedSettings::readInt(kWindowHeightKey, d.windowHeight, kMinHeight, kMaxHeight);
    return d;
}

void DisplaySettings::storeFullScreen(bool on) {
    SavedSettings::writeInt(kFullScreenKey, on ? 1 : 0);
    engine::Display::setFullscreen(on);
}

void DisplaySettings::storeWindowSize(int width, int height) {
    // Limits are inclusive, and one bad side rejects the pair: 1920 by 400 stores neither, so
    // width and height always come from the same window.
    if (width < kMinWidth || width > kMaxWidth || height < kMinHeight || height > kMaxHeight) return;
    engine::settings().batch([&](engine::SettingsStore& s) {
        s.setInt(kWindowWidthKey, width);
        s.setInt(kWindowHeightKey, height);
    });
}

}  // namespace game
