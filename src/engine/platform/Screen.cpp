/*
 * Keeps one process-wide size and density, starting at the defaults, which the getters read afresh
 * on each call. The setters leave the old values in place when they refuse new ones.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};

ScreenState& screenState() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() {
    return screenState().width;
}
int Screen::height() {
    return screenState().height;
}
Vec2 Screen::size() {
    return {static_cast<float>(screenState().width), static_cast<float>(screenState().height)};
}
float Screen::dpi() {
    return screenState().dpi;
}

// At 1280x720 the edge is 18 and 11520 does not exceed 11521, so all four insets are 18. At
// 2400x1080 the edge is 27, 21600 exceeds 17281, and the side inset becomes 108.
UiRect Screen::safeArea() {
    const float w = static_cast<float>(screenState().width);
    const float h = static_cast<float>(screenState().height);
    const float edge = std::round(h * 0.025f);
    const bool notched = w * 9.0f > h * 16.0f + 1.0f;
    const float side = notched ? std::max(edge, std::round(w * 0.045f)) : edge;
    return {{side, edge}, {w - side, h - edge}};
}

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::warnf("screen: size {}x{} refused; keeping {}x{}", width, height, screenState().width,
                   screenState().height);
        return;
    }
    screenState().width = width;
    screenState().height = height;
}

void Screen::setDpi(float dpi) {
    // NaN fails every comparison, so the test against zero alone would let it through.
    if (!std::isfinite(dpi) || dpi <= 0.0f) {
        log::warnf("screen: density {} refused; keeping {}", dpi, screenState().dpi);
        return;
    }
    screenState().dpi = dpi;
}

void Screen::reset() {
    screenState() = ScreenState{};
}

}  // namespace engine
