#include "engine/platform/Display.h"

namespace engine {
namespace {

struct State {
    bool fullscreen = false;
    Display::FullscreenHandler handler;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool Display::fullscreen() {
    return state().fullscreen;
}

void Display::setFullscreen(bool on) {
    state().fullscreen = on;
    if (state().handler) state().handler(on);
}

void Display::noteFullscreen(bool on) {
    state().fullscreen = on;
}

void Display::setFullscreenHandler(FullscreenHandler handler) {
    state().handler = std::move(handler);
}

}  // namespace engine
