#pragma once

#include "engine/core/Math.h"

#include <deque>
#include <utility>

namespace app {

// Follows one aim point over game time and tells where it will be a moment from now, so that a shot
// leads a moving animal.
class AutoplayTracker {
public:
    void reset();
    void sample(engine::Vec3 point, double time);
    // Units per game second over the last `seconds` of samples; zero until two are in.
    engine::Vec3 velocity(double seconds) const;
    // Along the path's general heading, for a lead that has to hold for a while.
    engine::Vec3 predict(double secondsAhead) const;
    // From the last few frames only, for the next frame or two: it follows a head's bob.
    engine::Vec3 predictSoon(double secondsAhead) const;

private:
    std::deque<std::pair<double, engine::Vec3>> samples_;
};

}  // namespace app
