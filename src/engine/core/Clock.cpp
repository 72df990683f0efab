/*
 * Turns wall time into clamped, scaled game time once per frame, banks it in accumulator_ and pays
 * it out as whole fixed steps, carrying the remainder over.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

void Clock::beginFrame(float realDt) {
    realDt = std::max(0.0f, realDt);
    ++frame_;
    realDelta_ = realDt;
    realTime_ += realDt;
    // At scale 1 a 1 s hitch adds only 1/3 s of game time, enough for 16 fixed steps.
    unscaledDelta_ = std::min(realDt, kMaxFrameTime);
    deltaTime_ = unscaledDelta_ * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    smoothDelta_ = frame_ == 1 ? deltaTime_ : smoothDelta_ + (deltaTime_ - smoothDelta_) * kSmoothing;
}

int Clock::takeFixedSteps() {
    if (timeScale_ <= 0.0f) return 0;
    // A small tolerance keeps 0.02 + 0.02 from losing a step to rounding.
    int steps = 0;
    while (accumulator_ + 1e-7 >= kFixedStep) {
        accumulator_ -= kFixedStep;
        ++steps;
    }
    physicsSteps_ += static_cast<std::uint64_t>(steps);
    return steps;
}

}  // namespace engine
