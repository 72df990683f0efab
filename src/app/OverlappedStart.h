#pragma once

#include "engine/render/GlDevice.h"
#include "engine/render/RenderOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

class Application;

// How a run that draws comes up. Its GL device (the surface, with llvmpipe and LLVM loading behind the
// context, and the UI's shader: most of a cold start) opens on the calling thread, the one that will
// draw, while a worker does what needs no GL: the application's init (unless it is up already), `load`
// up to the first scene, and the faces that scene's first frame shows. The worker has the game to itself
// until `run` returns; the calling thread touches none of it meanwhile.
class OverlappedStart {
public:
    struct Steps {
        // The surface to open once the save is open (a window's size and mode are stored in it), and its
        // kind, known sooner: its display is connected to while the save opens.
        std::function<engine::RenderOptions()> surface;
        engine::RenderBackend backend = engine::RenderBackend::Window;
        // A surface that does not depend on the save (offscreen, of a given size) opens at once instead.
        std::optional<engine::RenderOptions> knownSurface;
        // Everything after init up to and including the first scene; false with the reason.
        std::function<bool(std::string& error)> load;
    };
    enum class Failure { None, Init, Device, Load };
    struct Outcome {
        std::unique_ptr<engine::GlDevice> device;
        // The first of init, device and load that failed; its reason in `error`.
        Failure failure = Failure::None;
        std::string error;
    };

    // A failure of init opens no window; one of the device or of load comes after both have ended. An
    // exception on the worker is thrown again here once it has stopped.
    static Outcome run(Application& application, const Steps& steps);
};

}  // namespace app
