#pragma once

#include <string>

namespace game {

// What the game needs of an analytics service: named design events. Screen names are sent as design
// events too.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void designEvent(const std::string& name) = 0;
};

}  // namespace game
