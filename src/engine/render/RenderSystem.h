#pragma once

#include "engine/core/System.h"
#include "engine/render/DeveloperOverlay.h"
#include "engine/render/FrameImage.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/RenderRegistry.h"

#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class GlContext;
struct GlDevice;
class GlRenderer;
class GlImGuiRenderer;
class ImGuiLayer;
class UiPainter;

// Draws each frame in the render phase: the cameras by depth, the scope mask, the UI canvases and
// the developer overlay. Without GL (headless, or no display) it is the null renderer: the
// components keep working, nothing is drawn.
class RenderSystem : public System {
public:
    explicit RenderSystem(const RenderOptions& options);
    ~RenderSystem() override;

    static RenderSystem* of(World& world);

    // Switches to GL drawing with a window or an offscreen surface; false with the reason.
    bool open(const RenderOptions& options, std::string& error);
    // Switches to GL drawing with a device opened elsewhere (see GlDevice), on the thread that draws.
    void adopt(std::unique_ptr<GlDevice> device);
    // Makes what the world's next frame draws that needs no GL (the UI's faces and drawings, the
    // overlay's face) on the calling thread, which must have the world to itself; it may run while
    // GlDevice::open runs on another, for neither touches what the other does.
    static void prepareFrame(World& world);
    bool hasGl() const { return static_cast<bool>(gl_); }
    // Why the last attempt to get GL failed (empty when it worked or was not asked for).
    const std::string& failure() const { return failure_; }
    GlContext* context() const { return context_.get(); }
    const std::string& deviceDescription() const { return device_; }

    RenderRegistry& registry() { return registry_; }
    DeveloperOverlay& overlay() { return overlay_; }
    const FrameStats& stats() const { return stats_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Hands a window event to the overlay while it is shown; true when the overlay keeps it.
    bool overlayEvent(const SDL_Event& event, float pixelScale);

    // While pinned, the screen the game lays out and aims on keeps the size it was given (a replay's,
    // recorded on another window) and the frame is stretched over the window.
    void pinScreen(bool pinned) { screenPinned_ = pinned; }

    void render(World& world) override;
    // The scene's meshes and textures leave the GPU with it, before the next scene's arrive.
    void sceneUnloaded(World& world) override;
    // Shows the frame drawn by the last render (a swap); screenshots read before this.
    void present();
    FrameImage capture() const;
    // Waits until the GPU (llvmpipe's threads) has finished the frame: what benchmarks time.
    void finish();

private:
    void drawUi(World& world);

    RenderRegistry registry_;
    DeveloperOverlay overlay_;
    FrameStats stats_;
    std::string failure_;
    std::string device_;
    int width_ = 0;
    int height_ = 0;
    bool screenPinned_ = false;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<GlRenderer> gl_;
    std::unique_ptr<ImGuiLayer> imgui_;
    std::unique_ptr<GlImGuiRenderer> imguiGl_;
    std::unique_ptr<UiPainter> painter_;
};

}  // namespace engine
