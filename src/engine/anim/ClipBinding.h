#pragma once

#include <vector>

namespace engine {

// Which mixer slot each track of a clip writes on one animated object; -1 when its target is missing.
struct ClipBinding {
    bool bound = false;
    std::vector<int> transformSlots;
    std::vector<int> floatSlots;
};

}  // namespace engine
