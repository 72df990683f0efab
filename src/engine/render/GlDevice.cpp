#include "engine/render/GlDevice.h"

#include "engine/render/GlContext.h"
#include "engine/render/GlImGuiRenderer.h"
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

namespace engine {

GlDevice::GlDevice() = default;

GlDevice::~GlDevice() {
    // GL objects go while their context is still current.
    if (context) context->makeCurrent();
    ui.reset();
    renderer.reset();
    context.reset();
}

std::unique_ptr<GlDevice> GlDevice::open(const RenderOptions& options, std::string& error) {
    auto device = std::make_unique<GlDevice>();
    device->context = GlContext::create(options, error);
    if (!device->context) return nullptr;
    // llvmpipe's threads touch the frame's pages for the first time on its first clear, page fault by
    // page; started now, that runs beside the shader builds below instead of in the first frame.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFlush();
    device->renderer = std::make_unique<GlRenderer>();
    device->renderer->init();
    device->ui = std::make_unique<GlImGuiRenderer>();
    if (!device->ui->init(error)) return nullptr;
    return device;
}

}  // namespace engine
