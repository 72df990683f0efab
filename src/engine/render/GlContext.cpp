/*
 * Opens an SDL window with its OpenGL context, swaps its frames and takes it down again. create
 * picks the video driver, starts SDL video, sets the context attributes, then makes the window and
 * its context, and makes the context current before asking its version. SDL counts video starts,
 * so a VideoStart guard and a GlContext each hold one and give it back.
 */
#include "engine/render/GlContext.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Offscreen drawing needs no X server: SDL's offscreen driver makes an EGL pbuffer context.
void chooseVideoDriver(RenderBackend backend) {
    // The hint must be set before SDL video starts, since the driver is picked then. A driver
    // named in the environment or a display to connect to takes precedence.
    if (backend == RenderBackend::Offscreen && !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
}

}  // namespace

GlContext::VideoStart::VideoStart(RenderBackend backend) {
    chooseVideoDriver(backend);
    started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

GlContext::VideoStart::~VideoStart() {
    // A failed start took no count, so there is none to give back.
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlContext> GlContext::create(const RenderOptions& options, std::string& error) {
    bool hidden = options.backend == RenderBackend::Offscreen;
    chooseVideoDriver(options.backend);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Attributes apply to windows and contexts made after them, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // No stencil: nothing uses it, and a packed depth-stencil buffer makes llvmpipe's depth test dearer.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.resizable && !hidden) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen && !hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    // From here the object owns the video start too: an early return runs the destructor, which
    // undoes whatever has been made.
    std::unique_ptr<GlContext> ctx(new GlContext());
    ctx->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!ctx->window_) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    ctx->context_ = SDL_GL_CreateContext(ctx->window_);
    if (!ctx->context_) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    ctx->fullscreen_ = options.fullscreen && !hidden;
    const char* driver = SDL_GetCurrentVideoDriver();
    ctx->pbuffer_ = driver && std::strcmp(driver, "offscreen") == 0;
    SDL_GL_MakeCurrent(ctx->window_, ctx->context_);
    // Offscreen frames go as fast as they can; a window waits for the display when asked to.
    if (SDL_GL_SetSwapInterval(options.vsync && !hidden ? 1 : 0) != 0 && options.vsync && !hidden) {
        log::info("vsync is not available; frames are not paced by the display");
    }
    // epoxy gives the version as major times ten plus minor, 33 for 3.3, and reads it from the
    // current context.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not available (got " + std::to_string(epoxy_gl_version()) + ")";
        return nullptr;
    }
    return ctx;
}

GlContext::~GlContext() {
    // The context goes before its window, and both before the video subsystem.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlContext::swap() {
    SDL_GL_SwapWindow(window_);
    // Unpaced, llvmpipe queued four frames' commands (some 90 MB at the peak of a menu-level-menu trip).
    if (pbuffer_) glFinish();
}

void GlContext::setFullscreen(bool on) {
    // A refused switch leaves the flag as it was.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void GlContext::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

std::string GlContext::description() const {
    auto str = [](GLenum e) {
        // glGetString may return null, which std::string cannot take.
        const auto* s = reinterpret_cast<const char*>(glGetString(e));
        return std::string(s ? s : "?");
    };
    return str(GL_VERSION) + " / " + str(GL_RENDERER) + " / SDL video " + SDL_GetCurrentVideoDriver();
}

}  // namespace engine
