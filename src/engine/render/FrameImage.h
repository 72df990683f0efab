#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

// A read-back frame: RGBA8, the first row at the top (as image files want it).
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // Pixel colour 0..1; x from the left, y from the top.
    Vec4 at(int x, int y) const;
    // Mean colour of a rectangle (clipped to the image).
    Vec4 mean(int x, int y, int w, int h) const;
    // How many pixels differ from `color` by more than `tolerance` in any channel (0..1 units).
    std::size_t countDifferent(const Vec4& color, float tolerance) const;
};

}  // namespace engine
