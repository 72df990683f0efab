#pragma once

#include "engine/render/RenderOptions.h"

#include <memory>
#include <string>

namespace engine {

class GlContext;
class GlRenderer;
class GlImGuiRenderer;

// The part of drawing that needs GL and no world: the window (or offscreen surface) with its context,
// the scene renderer and the UI's shader. Opening it is most of a cold start (llvmpipe and LLVM load with
// the context), so a start-up may open it while the world and the first scene are made on another
// thread, then hand it to the render system. It touches no ImGui context and no game state.
struct GlDevice {
    // Null with the reason when there is no display, GL 3.3 is missing or the UI's shader does not build.
    static std::unique_ptr<GlDevice> open(const RenderOptions& options, std::string& error);
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    std::unique_ptr<GlContext> context;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<GlImGuiRenderer> ui;
};

}  // namespace engine
