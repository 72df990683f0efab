#pragma once

#include <string>

namespace engine {

// Null draws nothing (headless runs); Window opens a real window; Offscreen draws into a hidden one
// (SDL_VIDEODRIVER=offscreen gives an EGL context with no X server at all).
enum class RenderBackend { Null, Window, Offscreen };

struct RenderOptions {
    RenderBackend backend = RenderBackend::Null;
    int width = 1280;
    int height = 720;
    std::string title = "Ridgeline";
    bool vsync = true;
    bool resizable = true;
    bool fullscreen = false;
};

}  // namespace engine
