/*
 * Brings up a run that draws on two threads: a worker opens the save, builds the application and
 * loads the first scene, while the calling thread opens the GL device. One promise carries the
 * surface options across, or nothing if init failed. The other results of the worker are read only
 * after the join, so they need no lock.
 */
#include "app/OverlappedStart.h"

#include "app/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderSystem.h"

#include <exception>
#include <future>
#include <thread>

namespace app {

OverlappedStart::Outcome OverlappedStart::run(Application& application, const Steps& steps) {
    std::promise<std::optional<engine::RenderOptions>> surface;
    bool initialised = false;
    bool loaded = false;
    std::string initError;
    std::string loadError;
    std::exception_ptr thrown;
    std::thread worker([&] {
        // The promise must be met exactly once: a second set_value throws, and none at all would
        // leave the calling thread waiting in get.
        bool surfaceSaid = false;
        try {
            // An application brought up by its caller (a test's) keeps its world.
            const bool built = application.initialised();
            initialised = built || application.openSave(initError);
            std::optional<engine::RenderOptions> options;
            if (initialised) options = steps.knownSurface ? *steps.knownSurface : steps.surface();
            surface.set_value(options);
            surfaceSaid = true;
            if (!initialised) return;
            if (!built) application.build();
            // The first scene is laid out on the surface it will be drawn on.
            engine::Screen::setSize(options->width, options->height);
            loaded = steps.load(loadError);
            if (loaded) engine::RenderSystem::prepareFrame(application.world());
        } catch (...) {
            thrown = std::current_exception();
            if (!surfaceSaid) surface.set_value(std::nullopt);
        }
    });

    Outcome out;
    std::string deviceError;
    std::exception_ptr thrownHere;
    try {
        std::optional<engine::RenderOptions> options = steps.knownSurface;
        std::optional<engine::GlContext::VideoStart> video;
        if (!options) {
            // Made before the wait below, so that its work overlaps the opening of the save, and
            // kept until the device has been opened.
            video.emplace(steps.backend);
            options = surface.get_future().get();
        }
        if (options) out.device = engine::GlDevice::open(*options, deviceError);
    } catch (...) {
        // The worker is joined first: a thread left running would end the process.
        thrownHere = std::current_exception();
    }
    worker.join();
    if (thrownHere) std::rethrow_exception(thrownHere);
    // If both threads threw, the calling thread's exception is the one passed on.
    if (thrown) std::rethrow_exception(thrown);

    // Init is tested first because its failure also leaves loaded false and may leave no device,
    // which would otherwise be blamed.
    if (!initialised) {
        out.failure = Failure::Init;
        out.error = initError;
    } else if (!out.device) {
        out.failure = Failure::Device;
        out.error = deviceError;
    } else if (!loaded) {
        out.failure = Failure::Load;
        out.error = loadError;
    }
    // The device can open although init or load failed, for example with a knownSurface; a failed
    // outcome never carries one.
    if (out.failure != Failure::None) out.device.reset();
    return out;
}

}  // namespace app
