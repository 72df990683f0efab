#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle, min corner bottom-left (y up).
struct UiRect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside so that adjacent rects leave no gap between them.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
