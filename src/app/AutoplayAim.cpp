#include "app/AutoplayAim.h"

#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiSystem.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Below this turn rate the camera counts as resting: the scope's breathing sway is slower.
constexpr float kStillDegreesPerSecond = 0.8f;
// A drag that never settles (a clamped look, a moving rig) is given up after this many frames.
constexpr int kSettlePatience = 30;
constexpr float kProbePixels = 30.0f;

float wrapDegrees(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0) a += 360.0f;
    return a - 180.0f;
}

}  // namespace

AutoplayAim::AutoplayAim(engine::ScriptedInput& input, int finger) : input_(input), finger_(finger) {}

engine::Vec2 AutoplayAim::angles(engine::Vec3 forward) {
    const engine::Vec3 f = glm::normalize(forward);
    return {glm::degrees(std::atan2(f.x, f.z)), glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)))};
}

engine::Vec2 AutoplayAim::error(const AutoplaySight& sight, engine::Vec3 point) {
    const engine::Vec3 to = point - sight.eye;
    if (glm::length(to) < 1e-4f) return engine::Vec2{0.0f};
    const engine::Vec3 want = glm::normalize(to);
    const engine::Vec2 have = angles(sight.forward);
    const float yaw = glm::degrees(std::atan2(want.x, want.z));
    const float pitch = glm::degrees(std::asin(std::clamp(want.y, -1.0f, 1.0f)));
    return {wrapDegrees(yaw - have.x), pitch - have.y};
}

void AutoplayAim::observe(const AutoplaySight& sight, double now) {
    const engine::Vec2 a = angles(sight.forward);
    const engine::Vec2 step{wrapDegrees(a.x - lastAngles_.x), a.y - lastAngles_.y};
    const float stillStep = kStillDegreesPerSecond * static_cast<float>(std::max(now - lastTime_, 1e-3));
    const bool still = seen_ && std::abs(step.x) < stillStep && std::abs(step.y) < stillStep;
    lastTime_ = now;
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    lastAngles_ = a;
    seen_ = true;
    if (!dragging_) return;
    ++framesSinceDrag_;
    // The gesture takes three frames to deliver; the camera is judged only after it.
    if (!input_.idle() || framesSinceDrag_ < 3) {
        stillFrames_ = 0;
        return;
    }
    if (stillFrames_ >= 2 || framesSinceDrag_ > kSettlePatience) {
        dragging_ = false;
        cycleSeconds_ = std::clamp(now - dragStartedAt_, 0.05, 2.0);
        learn({wrapDegrees(a.x - anglesBeforeDrag_.x), a.y - anglesBeforeDrag_.y});
        stillFrames_ = std::max(stillFrames_, 2);
    }
}

void AutoplayAim::learn(engine::Vec2 turned) {
    const int major = std::abs(dragPixels_.x) >= std::abs(dragPixels_.y) ? 0 : 1;
    const float meant = dragPixels_[major] / pixelsPerDegree_[major];
    stalled_ = std::abs(meant) > 0.2f && std::abs(turned[major]) < 0.25f * std::abs(meant) ? stalled_ + 1 : 0;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(dragPixels_[axis]) < 3.0f || std::abs(turned[axis]) < 0.02f) continue;
        const float measured = dragPixels_[axis] / turned[axis];
        const float old = pixelsPerDegree_[axis];
        // A turn stopped by the look limits says nothing about the sensitivity.
        const float ratio = std::abs(measured / old);
        if (ratio < 0.05f || ratio > 20.0f) continue;
        pixelsPerDegree_[axis] =
            std::clamp(std::abs(measured), 0.5f, 2000.0f) * (measured < 0 ? -1.0f : 1.0f);
    }
}

void AutoplayAim::turn(engine::Vec2 degrees, engine::Vec2 screen, double now) {
    drag(degrees * pixelsPerDegree_, screen, now);
}

void AutoplayAim::probe(engine::Vec2 screen, double now) {
    drag({kProbePixels, kProbePixels}, screen, now);
}

void AutoplayAim::drag(engine::Vec2 pixels, engine::Vec2 screen, double now) {
    // One drag stays well inside the look area; a longer turn takes several.
    const engine::Vec2 reach = screen * 0.3f;
    pixels = glm::clamp(pixels, -reach, reach);
    const float length = glm::length(pixels);
    if (length < 0.05f) return;
    const engine::Vec2 from = engine::Vec2{screen.x * 0.35f, screen.y * 0.5f} - pixels * 0.5f;
    const engine::Vec2 to = from + pixels;
    input_.touchDown(finger_, from).nextFrame();
    // A move shorter than the drag threshold starts no drag: go past it first, then back to the end.
    const float threshold = engine::UiSystem::dragThreshold() + 2.0f;
    if (length < threshold) input_.touchMove(finger_, from + pixels * (threshold / length));
    input_.touchMove(finger_, to).nextFrame();
    input_.touchUp(finger_, to);
    dragging_ = true;
    dragPixels_ = pixels;
    anglesBeforeDrag_ = lastAngles_;
    framesSinceDrag_ = 0;
    stillFrames_ = 0;
    dragStartedAt_ = now;
}

void AutoplayAim::follow(engine::Vec2 degrees, engine::Vec2 screen) {
    if (dragging_) return;
    if (!holding_) {
        pressAt_ = fingerAt_ = engine::Vec2{screen.x * 0.35f, screen.y * 0.5f};
        input_.touchDown(finger_, pressAt_);
        holding_ = true;
        holdDragging_ = false;
    }
    const engine::Vec2 to = fingerAt_ + degrees * pixelsPerDegree_;
    const float threshold = engine::UiSystem::dragThreshold() + 2.0f;
    const engine::Vec2 away = to - pressAt_;
    if (!holdDragging_) {
        // Until the finger has gone past the threshold the drag has not begun and nothing turns.
        const float length = glm::length(away);
        const engine::Vec2 dir = length > 1e-3f ? away / length : engine::Vec2{1.0f, 0.0f};
        if (length < threshold) input_.touchMove(finger_, pressAt_ + dir * threshold);
        holdDragging_ = true;
    }
    input_.touchMove(finger_, to);
    fingerAt_ = to;
    if (glm::length(fingerAt_ - pressAt_) > glm::length(screen) * 0.25f) release();
}

void AutoplayAim::release() {
    if (!holding_) return;
    input_.touchUp(finger_, fingerAt_);
    holding_ = false;
}

}  // namespace app
