#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Game time (scaled), real time, the fixed physics step and the audio clock. One per world;
// the frame loop advances it, tests step it by hand.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;
    static constexpr float kSmoothing = 0.2f;

    // Starts a frame that took `realDt` seconds of wall time.
    void beginFrame(float realDt);
    // How many fixed steps the accumulated game time allows now; consumes them.
    int takeFixedSteps();
    void resetSceneTime() { sceneStart_ = time_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float smoothDeltaTime() const { return smoothDelta_; }
    float fixedDeltaTime() const { return kFixedStep; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    // The wall time this frame was started with, before the clamp deltaTime applies.
    float realDeltaTime() const { return realDelta_; }
    double timeSinceSceneLoad() const { return time_ - sceneStart_; }
    std::uint64_t frameCount() const { return frame_; }
    std::uint64_t physicsStepCount() const { return physicsSteps_; }

    // Double seconds of the audio device; real time until an audio backend supplies one.
    double audioTime() const { return audioSource_ ? audioSource_() : realTime_; }
    void setAudioTimeSource(std::function<double()> source) { audioSource_ = std::move(source); }
    const std::function<double()>& audioTimeSource() const { return audioSource_; }

private:
    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    float smoothDelta_ = 0.0f;
    double time_ = 0.0;
    double realTime_ = 0.0;
    float realDelta_ = 0.0f;
    double sceneStart_ = 0.0;
    double accumulator_ = 0.0;
    std::uint64_t frame_ = 0;
    std::uint64_t physicsSteps_ = 0;
    std::function<double()> audioSource_;
};

}  // namespace engine
