/*
 * Keeps one process-wide full-screen flag and passes requests to an optional handler.
 */
#include "engine/platform/Display.h"

namespace engine {
namespace {

struct DisplayState {
    bool fullscreen = false;
    Display::FullscreenHandler handler;
};

DisplayState& displayState() {
    static DisplayState s;
    return s;
}

}  // namespace

bool Display::fullscreen() {
    return displayState().fullscreen;
}

void Display::setFullscreen(bool on) {
    // Stored before the handler runs, so a handler that asks fullscreen() already sees the new
    // value.
    displayState().fullscreen = on;
    if (displayState().handler) displayState().handler(on);
}

void Display::noteFullscreen(bool on) {
    // No handler call, since the change has already happened.
    displayState().fullscreen = on;
}

void Display::setFullscreenHandler(FullscreenHandler handler) {
    displayState().handler = std::move(handler);
}

}  // namespace engine
