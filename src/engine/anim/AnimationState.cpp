/*
 * Moves one clip's play head and collects the indices of the events it passes. advance first steps
 * the weight fade, which may stop the state, then scales the time step by speed and hands it to a
 * clamped or a cyclic walk depending on the wrap mode. Both walks report their stretches to cross,
 * and startFired_ carries over between calls whether the events under the head have already fired.
 * Jumps and rewinds clear that flag, so events exactly at the new position fire on the next move.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Far more than any frame needs; it stops a tiny looping clip from spinning on one long step.
constexpr int kMaxWrapsPerStep = 64;
}  // namespace

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

void AnimationState::setTime(float t) {
    double len = clip_->length;
    if (len <= 0) {
        time_ = 0;
    } else if (wrapMode == WrapMode::Loop && (t < 0 || t > len)) {
        // floor also wraps negative times: with length 2, t = -0.5 gives -0.5 + 2 = 1.5, and t = 5
        // gives 5 - 4 = 1. A time equal to the length is left at the end.
        time_ = t - std::floor(t / len) * len;
    } else {
        time_ = std::clamp<double>(t, 0.0, len);
    }
    startFired_ = false;
    finished_ = false;
}

float AnimationState::normalizedTime() const {
    return clip_->length > 0 ? static_cast<float>(time_ / clip_->length) : 0.0f;
}

void AnimationState::setNormalizedTime(float n) {
    setTime(n * clip_->length);
}

void AnimationState::fadeTo(float target, float fadeLength, bool stopWhenFaded) {
    fadeTarget_ = target;
    stopWhenFaded_ = stopWhenFaded;
    if (fadeLength <= 0) {
        weight = target;
        fading_ = false;
        if (stopWhenFaded && target <= 0) stop();
        return;
    }
    fading_ = true;
    // Weight per second for a full 0 to 1 fade. A fade over a shorter distance ends sooner: from
    // 0.5 to 0 with fadeLength 0.3 takes 0.15 seconds.
    fadeRate_ = 1.0f / fadeLength;
}

void AnimationState::stop() {
    enabled = false;
    fading_ = false;
    rewind();
}

void AnimationState::rewind() {
    time_ = 0;
    pingPongDirection_ = 1;
    startFired_ = false;
    finished_ = false;
}

void AnimationState::updateFade(float dt) {
    if (!fading_) return;
    float step = fadeRate_ * std::abs(dt);
    // Snaps to the target once it is within one step; stepping past it would make the weight swing
    // around the target and the fade never end.
    if (std::abs(fadeTarget_ - weight) <= step) {
        weight = fadeTarget_;
        fading_ = false;
        if (stopWhenFaded_ && weight <= 0) stop();
    } else {
        weight += weight < fadeTarget_ ? step : -step;
    }
}

void AnimationState::advance(float dt, std::vector<std::size_t>& crossedEvents) {
    finished_ = false;
    if (!enabled) return;
    updateFade(dt);
    // Checked again because a finished fade-out may just have stopped the state.
    if (!enabled) return;
    double delta = static_cast<double>(dt) * speed;
    if (delta == 0) return;
    if (clip_->length <= 0) {
        // Everything sits at time 0: fire once per play.
        if (!startFired_) {
            for (std::size_t i = 0; i < clip_->events.size(); ++i) crossedEvents.push_back(i);
        }
        startFired_ = true;
        finished_ = wrapMode == WrapMode::Once;
        return;
    }
    if (wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong) {
        cyclicAdvance(delta, crossedEvents);
    } else {
        clampedAdvance(delta, crossedEvents);
    }
}

void AnimationState::clampedAdvance(double delta, std::vector<std::size_t>& out) {
    double len = clip_->length;
    double from = time_;
    double to = std::clamp(from + delta, 0.0, len);
    // Only the end lying in the direction of travel counts, so a head leaving 0 forwards has not
    // reached a boundary.
    bool atBoundary = (delta > 0 && to >= len) || (delta < 0 && to <= 0);
    // A head already resting at the end does not move, so its events are not fired again every
    // frame.
    if (to != from) cross(from, to, atBoundary, out);
    time_ = to;
    if (atBoundary) finished_ = wrapMode == WrapMode::Once;
}

void AnimationState::cyclicAdvance(double delta, std::vector<std::size_t>& out) {
    double len = clip_->length;
    // Ping-pong turns the head around at each end; loop jumps back to the other end.
    double remaining = std::abs(delta);
    // Negative speed and a ping-pong return leg cancel out: -1 times -1 runs forwards.
    int direction = (delta > 0 ? 1 : -1) * (wrapMode == WrapMode::PingPong ? pingPongDirection_ : 1);
    for (int wraps = 0; remaining > 0; ++wraps) {
        // Past the limit whole cycles are dropped and their events do not fire. A ping-pong cycle
        // is there and back, 2 * len, so dropping it keeps both position and direction.
        if (wraps >= kMaxWrapsPerStep) {
            double span = wrapMode == WrapMode::PingPong ? 2 * len : len;
            remaining = std::fmod(remaining, span);
            if (remaining == 0) break;
        }
        double boundary = direction > 0 ? len : 0.0;
        double room = std::abs(boundary - time_);
        // Example for a loop of length 2 at 1.5 with 1 to go: room is 0.5, so the head runs to 2,
        // jumps to 0 and ends at 0.5.
        if (remaining < room) {
            double to = time_ + direction * remaining;
            cross(time_, to, false, out);
            time_ = to;
            break;
        }
        cross(time_, boundary, true, out);
        remaining -= room;
        if (wrapMode == WrapMode::Loop) {
            time_ = direction > 0 ? 0.0 : len;
            // The head is now at the other end, whose events have not fired in this pass.
            // Ping-pong stays at the same end and keeps the flag, so those events do not fire
            // twice on the turn.
            startFired_ = false;
        } else {
            time_ = boundary;
            direction = -direction;
            pingPongDirection_ = -pingPongDirection_;
        }
    }
}

// Each stretch leaves out an interior end point and the next one picks it up as its start. With an
// event at 0.5, the step from 0.3 to 0.5 skips it and the step from 0.5 to 0.7 fires it, so it
// fires once.
void AnimationState::cross(double from, double to, bool reachesBoundary, std::vector<std::size_t>& out) {
    const auto& events = clip_->events;
    bool includeFrom = !startFired_;
    auto inside = [&](double t) {
        if (t == from) return includeFrom;
        if (t == to) return reachesBoundary;
        return from < to ? (t > from && t < to) : (t < from && t > to);
    };
    if (from < to) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (inside(events[i].time)) out.push_back(i);
        }
    } else {
        for (std::size_t i = events.size(); i-- > 0;) {
            if (inside(events[i].time)) out.push_back(i);
        }
    }
    startFired_ = reachesBoundary;
}

}  // namespace engine
