#pragma once

#include "engine/core/Math.h"

namespace engine {

// A finger on the screen as the game sees it this frame. A finger that went down and up within one
// frame shows only as Ended.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Phase phase = Phase::Began;
};

// A press, move or release of one pointer, in the order they happened; what the UI routes.
// Fingers keep their ids; the left mouse button is pointer 0 while no finger is down.
struct PointerInput {
    enum class Phase { Down, Move, Up };

    int pointerId = 0;
    Phase phase = Phase::Down;
    Vec2 position{0};
    bool mouse = false;  // the left mouse button rather than a finger
};

}  // namespace engine
