#pragma once

#include <functional>

namespace engine {

// Full screen or a window, as the game asks for it. The app that owns the window installs the handler
// that carries a request out; without one (headless runs) the request is only remembered.
class Display {
public:
    using FullscreenHandler = std::function<void(bool fullscreen)>;

    static bool fullscreen();
    static void setFullscreen(bool on);
    // The app reports a change made without the game (a hot key, the window manager).
    static void noteFullscreen(bool on);
    static void setFullscreenHandler(FullscreenHandler handler);
};

}  // namespace engine
