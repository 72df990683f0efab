#pragma once

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What game code reads, from the current world's input system. Without a world or an input system,
// and for names the configuration does not bind, everything reads 0/false.
class Input {
public:
    static float getAxis(std::string_view name);
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);

    static bool getKey(std::string_view key);
    static bool getKeyDown(std::string_view key);
    static bool getKeyUp(std::string_view key);
    // Every key, mouse button and pad button that went down this frame.
    static std::vector<std::string> keysPressed();

    // The back key (escape on desktop, the platform back key on phones).
    static bool backHeld();
    static bool backPressed();

    static Vec2 mousePosition();
    static std::vector<Touch> touches();
};

}  // namespace engine
