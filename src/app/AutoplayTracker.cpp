/*
 * Keeps a short history of timed positions and extrapolates from it in a straight line. Each
 * sample extends or restarts the history, and velocity is the slope between the newest sample and
 * an older one. The two predictions differ only in how far back that slope reaches.
 */
#include "app/AutoplayTracker.h"

#include <iterator>

namespace app {

namespace {

// Long enough to smooth a gait, short enough to see a turn.
constexpr double kWindowSeconds = 0.25;
constexpr double kSoonSeconds = 0.05;
// A jump larger than this between samples is a respawn or a fall, not motion to lead.
constexpr float kMaxSpeed = 60.0f;

}  // namespace

void AutoplayTracker::reset() {
    samples_.clear();
}

void AutoplayTracker::sample(engine::Vec3 point, double time) {
    if (!samples_.empty()) {
        const double dt = time - samples_.back().first;
        // A repeated or earlier time replaces the newest point, which keeps times strictly
        // increasing.
        if (dt <= 0.0) {
            samples_.back().second = point;
            return;
        }
        // At a step of 0.02 seconds, a move beyond 1.2 units drops the history.
        if (glm::length(point - samples_.back().second) > kMaxSpeed * dt) samples_.clear();
    }
    samples_.emplace_back(time, point);
    while (samples_.size() > 2 && time - samples_.front().first > kWindowSeconds) samples_.pop_front();
}

engine::Vec3 AutoplayTracker::velocity(double seconds) const {
    if (samples_.size() < 2) return engine::Vec3{0.0f};
    const auto& last = samples_.back();
    auto first = samples_.begin();
    // Stops one short of the newest sample, so a pair always remains. With samples every 0.02
    // seconds and a 0.05 window, the slope spans 0.04.
    while (std::next(first) != std::prev(samples_.end()) && last.first - first->first > seconds + 1e-9)
        ++first;
    const double dt = last.first - first->first;
    if (dt <= 1e-6) return engine::Vec3{0.0f};
    return (last.second - first->second) / static_cast<float>(dt);
}

engine::Vec3 AutoplayTracker::predict(double secondsAhead) const {
    if (samples_.empty()) return engine::Vec3{0.0f};
    return samples_.back().second + velocity(kWindowSeconds) * static_cast<float>(secondsAhead);
}

engine::Vec3 AutoplayTracker::predictSoon(double secondsAhead) const {
    if (samples_.empty()) return engine::Vec3{0.0f};
    return samples_.back().second + velocity(kSoonSeconds) * static_cast<float>(secondsAhead);
}

}  // namespace app
