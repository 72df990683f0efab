#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

// One thing a device did, in the engine's own vocabulary so that nothing above the window layer sees SDL.
//
// Key names are lower case: keyboard keys by their printed name ("space", "r", "escape", "left shift",
// "1", "f1", "ac back" for the platform back key), mouse buttons "mouse 0" (left), "mouse 1" (right),
// "mouse 2" (middle), pad buttons "pad a", "pad start", "pad dpup"... Pad axes are "pad leftx",
// "pad lefty", "pad rightx", "pad righty" (-1..1, y down as the pad reports it), "pad lefttrigger",
// "pad righttrigger" (0..1).
//
// Positions are screen pixels with the origin at the bottom-left corner and y up.
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, MouseMove, Wheel, PadAxis, TouchDown, TouchMove, TouchUp };

    Kind kind = Kind::KeyDown;
    std::string name;  // key or pad axis
    Vec2 position{0};  // mouse or touch position
    Vec2 delta{0};     // mouse motion; kept separate from position so relative mouse mode still turns
    float value = 0;   // wheel notches or axis value
    int finger = 0;

    static InputEvent key(std::string name, bool down);
    static InputEvent mouseMove(Vec2 position, Vec2 delta);
    static InputEvent wheel(float notches);
    static InputEvent padAxis(std::string name, float value);
    static InputEvent touch(Kind kind, int finger, Vec2 position);
};

}  // namespace engine
