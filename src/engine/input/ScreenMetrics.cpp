/*
 * Keeps one process-wide record of screen size and dpi, starting at the defaults. The setters
 * refuse unusable values with a warning and keep the old ones, so readers can divide by them.
 */
#include "engine/input/ScreenMetrics.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Metrics {
    int width = ScreenMetrics::kDefaultWidth;
    int height = ScreenMetrics::kDefaultHeight;
    float dpi = ScreenMetrics::kDefaultDpi;
};

Metrics& metrics() {
    static Metrics m;
    return m;
}

}  // namespace

int ScreenMetrics::width() {
    return metrics().width;
}
int ScreenMetrics::height() {
    return metrics().height;
}
Vec2 ScreenMetrics::size() {
    return {static_cast<float>(metrics().width), static_cast<float>(metrics().height)};
}
float ScreenMetrics::dpi() {
    return metrics().dpi;
}

void ScreenMetrics::setSize(int width, int height) {
    // One bad side refuses both: 0x720 leaves the old width and height as a pair.
    if (width <= 0 || height <= 0) {
        log::warnf("screen size {}x{} refused; keeping {}x{}", width, height, metrics().width,
                   metrics().height);
        return;
    }
    metrics().width = width;
    metrics().height = height;
}

void ScreenMetrics::setDpi(float dpi) {
    // Written as a negated test so that NaN, which fails each comparison, is refused too.
    if (!(dpi > 0)) {
        log::warnf("screen dpi {} refused; keeping {}", dpi, metrics().dpi);
        return;
    }
    metrics().dpi = dpi;
}

void ScreenMetrics::reset() {
    metrics() = Metrics{};
}

}  // namespace engine
