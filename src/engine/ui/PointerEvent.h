#pragma once

#include "engine/core/Math.h"

namespace engine {

// What a widget learns about the pointer it holds. Positions are screen pixels, origin bottom-left, y up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};  // since this pointer's previous event
    Vec2 pressPosition{0};
    bool dragging = false;
    bool mouse = false;  // the left mouse button rather than a finger
};

}  // namespace engine
