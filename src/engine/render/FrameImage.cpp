/*
 * Reads colours out of an RGBA8 byte image as 0..1 floats, with mean() and countDifferent() both
 * built on at().
 */
#include "engine/render/FrameImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec4 FrameImage::at(int x, int y) const {
    // A position outside the image gives transparent black.
    if (x < 0 || y < 0 || x >= width || y >= height) return Vec4(0);
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return Vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

Vec4 FrameImage::mean(int x, int y, int w, int h) const {
    // Clipping example: x = -2 with w = 5 covers columns 0 to 2. If nothing is left, the result is
    // zero.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    Vec4 sum(0);
    int n = 0;
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
            sum += at(xx, yy);
            ++n;
        }
    }
    return n > 0 ? sum / static_cast<float>(n) : Vec4(0);
}

std::size_t FrameImage::countDifferent(const Vec4& color, float tolerance) const {
    std::size_t n = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec4 d = glm::abs(at(x, y) - color);
            // Alpha is ignored, and a difference equal to the tolerance does not count.
            if (std::max({d.r, d.g, d.b}) > tolerance) ++n;
        }
    }
    return n;
}

}  // namespace engine
