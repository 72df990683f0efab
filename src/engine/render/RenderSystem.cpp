/*
 * Owns the GL context, the scene renderer and the ImGui layer, and turns a world into one finished
 * frame. Until adopt() installs a device, gl_ is null and the drawing calls return at once, so the
 * system also runs with no display. render() sizes the frame and hands the registry to gl_, then
 * drawUi() puts the UI and the developer overlay on top. present() swaps the result to the window,
 * so capture() belongs between the two. One FrameStats is reset in each render() and passed
 * through both stages.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/FontFaces.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GlImGuiRenderer.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/ImGuiSdlInput.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace engine {

// Null when the world has no RenderSystem; with the null backend there is still a registry to
// fill.
RenderRegistry* RenderRegistry::of(World& world) {
    RenderSystem* s = RenderSystem::of(world);
    return s ? &s->registry() : nullptr;
}

RenderSystem::RenderSystem(const RenderOptions& options) {
    if (options.backend == RenderBackend::Null) return;
    // A failed open is only logged, and the object stays usable as the null renderer.
    std::string error;
    if (!open(options, error)) log::warnf("drawing nothing: {}", error);
}

RenderSystem::~RenderSystem() {
    // GL objects go while their context is still current.
    if (context_) context_->makeCurrent();
    // The painter goes first because its callbacks hold raw pointers to gl_ and imguiGl_; the
    // context goes last because the others need it to free their GL objects.
    painter_.reset();
    imguiGl_.reset();
    imgui_.reset();
    gl_.reset();
    context_.reset();
}

RenderSystem* RenderSystem::of(World& world) {
    return world.system<RenderSystem>();
}

bool RenderSystem::open(const RenderOptions& options, std::string& error) {
    // Once GL is there, a second call succeeds without looking at its options.
    if (gl_) return true;
    auto device = GlDevice::open(options, error);
    if (!device) {
        // Kept as well as returned, so failure() can still tell the reason after the caller's
        // string is gone.
        failure_ = error;
        return false;
    }
    adopt(std::move(device));
    return true;
}

void RenderSystem::adopt(std::unique_ptr<GlDevice> device) {
    context_ = std::move(device->context);
    gl_ = std::move(device->renderer);
    imguiGl_ = std::move(device->ui);
    // A context is current per thread, so this has to run on the thread that will draw, before any
    // GL call below.
    context_->makeCurrent();
    device_ = context_->description();
    log::infof("drawing with {}", device_);
    imgui_ = std::make_unique<ImGuiLayer>();
    ImGui::SetCurrentContext(imgui_->context());
    ImGuiSdlInput::mapKeys(ImGui::GetIO());
    // The callbacks capture these plain pointers rather than the system; they stay good as long as
    // gl_ and imguiGl_ keep the same objects.
    GlRenderer* renderer = gl_.get();
    GlImGuiRenderer* faces = imguiGl_.get();
    painter_ = std::make_unique<UiPainter>(
        *imgui_,
        [renderer](const std::shared_ptr<Texture>& t) {
            return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(renderer->texture(t)));
        },
        [faces](ImFontAtlas& atlas) { return faces->faceTexture(atlas); });
    failure_.clear();
    // Gives Screen a real size before the first render, for whatever lays out on it earlier.
    context_->drawableSize(width_, height_);
    Screen::setSize(width_, height_);
}

void RenderSystem::prepareFrame(World& world) {
    FontFaces::face(ImGuiLayer::kOverlayPixels, false);
    if (UiSystem* ui = UiSystem::of(world)) UiPainter::prepare(ui->layout(world));
}

bool RenderSystem::overlayEvent(const SDL_Event& event, float pixelScale) {
    // With the overlay hidden the event is not fed to ImGui at all, and false leaves it to the
    // caller.
    if (!imgui_ || !overlay_.visible()) return false;
    ImGui::SetCurrentContext(imgui_->context());
    return ImGuiSdlInput::feed(ImGui::GetIO(), event, pixelScale);
}

void RenderSystem::render(World& world) {
    if (!gl_) return;
    stats_.reset();
    context_->makeCurrent();
    context_->drawableSize(width_, height_);
    // A window may have no area, for instance while minimised; returning here leaves Screen at its
    // last usable size.
    if (width_ <= 0 || height_ <= 0) return;
    if (!screenPinned_ && (width_ != Screen::width() || height_ != Screen::height()))
        Screen::setSize(width_, height_);
    gl_->renderFrame(registry_, width_, height_, stats_);
    drawUi(world);
}

void RenderSystem::drawUi(World& world) {
    // The atlases are shared by every renderer of the process; this one draws with its own textures.
    imgui_->atlas().SetTexID(imguiGl_->faceTexture(imgui_->atlas()));
    // The UI is laid out on the game's screen, which is the window's unless it is pinned.
    const int uiHeight = screenPinned_ ? Screen::height() : height_;
    // Pinned at 1280x720 in a 1920x1080 window, the UI is laid out on 1280x720, while the draw
    // data below is rendered at 1920x1080.
    imgui_->beginFrame(screenPinned_ ? Screen::width() : width_, uiHeight, world.clock().unscaledDeltaTime());
    if (UiSystem* ui = UiSystem::of(world)) {
        painter_->paint(ui->layout(world), *ImGui::GetBackgroundDrawList(), static_cast<float>(uiHeight));
        if (Button* focused = ui->focused()) {
            if (auto* rect = focused->gameObject().getComponent<RectTransform>()) {
                // Painted after the UI into the same draw list, so the ring lies over the button.
                painter_->paintFocusRing(rect->screenRect(), *ImGui::GetBackgroundDrawList(),
                                         static_cast<float>(uiHeight));
            }
        }
    }
    // This comes before the ImGui draw data is rendered, so what that call adds to stats_ is not
    // in the numbers shown.
    overlay_.draw(world, stats_, world.clock().unscaledDeltaTime(), device_);
    ImDrawData* data = imgui_->endFrame();
    if (data) imguiGl_->render(*data, width_, height_, stats_);
}

void RenderSystem::sceneUnloaded(World&) {
    if (!gl_) return;
    // Deleting GL objects acts on the current context, which may be another one by now.
    context_->makeCurrent();
    gl_->releaseUnused();
}

void RenderSystem::present() {
    if (context_) context_->swap();
}

void RenderSystem::finish() {
    if (gl_) glFinish();
}

FrameImage RenderSystem::capture() const {
    if (!gl_) return {};
    context_->makeCurrent();
    // Uses the size stored by the last render, not the window's size at this moment.
    return gl_->readPixels(width_, height_);
}

}  // namespace engine
