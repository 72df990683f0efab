#include "engine/platform/Screen.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}
float Screen::dpi() {
    return state().dpi;
}

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::warnf("screen: ignoring size {}x{}", width, height);
        return;
    }
    state().width = width;
    state().height = height;
}

void Screen::setDpi(float dpi) {
    if (!std::isfinite(dpi) || dpi <= 0.0f) {
        log::warnf("screen: ignoring density {}", dpi);
        return;
    }
    state().dpi = dpi;
}

}  // namespace engine
