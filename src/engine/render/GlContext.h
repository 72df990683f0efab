#pragma once

#include "engine/render/RenderOptions.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// An SDL window with an OpenGL 3.3 core context and a 24-bit depth buffer.
class GlContext {
public:
    // Null with the reason when there is no display or GL 3.3 is not available.
    static std::unique_ptr<GlContext> create(const RenderOptions& options, std::string& error);

    // SDL's video for a kind of surface, started ahead of `create` (connecting to an X server takes tens
    // of milliseconds) while what the surface needs is still being worked out; `create` then finds it
    // up. Held until the guard goes; a failure here is left for `create` to report.
    class VideoStart {
    public:
        explicit VideoStart(RenderBackend backend);
        ~VideoStart();
        VideoStart(const VideoStart&) = delete;
        VideoStart& operator=(const VideoStart&) = delete;

    private:
        bool started_ = false;
    };
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return window_; }
    void* nativeContext() const { return context_; }
    // The drawable size in pixels (larger than the window size on high-DPI screens).
    void drawableSize(int& width, int& height) const;
    // Shows the frame. On SDL's offscreen driver (an EGL pbuffer) there is nothing to show and the swap
    // does not even flush, so it waits here for the frame to be drawn, as a window's swap paces frames.
    void swap();
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void makeCurrent();
    std::string description() const;

private:
    GlContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool pbuffer_ = false;
};

}  // namespace engine
