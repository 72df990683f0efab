#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

// Where input comes from: the window layer's SDL feed, or a script in headless runs and tests.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends everything that happened since the previous call, oldest first. Called once per frame.
    virtual void poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
