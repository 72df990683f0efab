#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipBinding.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animation;

// One clip inside a player: where it is, how fast and which way it runs, how much it counts.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    const std::shared_ptr<const AnimationClip>& clipPtr() const { return clip_; }

    WrapMode wrapMode;
    // Negative runs backwards from the current time.
    float speed = 1.0f;
    // Higher layers are blended over lower ones.
    int layer = 0;
    float weight = 1.0f;
    // A playing state advances and is sampled.
    bool enabled = false;

    float length() const { return clip_->length; }
    // Position inside the clip, 0..length. Writing jumps there without firing events.
    float time() const { return static_cast<float>(time_); }
    void setTime(float t);
    float normalizedTime() const;
    // 1 jumps to the end.
    void setNormalizedTime(float n);

    // Advances by game time, appending the indices of the events crossed, in the order crossed.
    void advance(float dt, std::vector<std::size_t>& crossedEvents);
    // A once-clip reached its end during the last advance; the player samples that end, then stops it.
    bool finished() const { return finished_; }

    void fadeTo(float target, float fadeLength, bool stopWhenFaded);
    // Stops and rewinds.
    void stop();
    void rewind();

private:
    friend class Animation;

    void updateFade(float dt);
    void clampedAdvance(double delta, std::vector<std::size_t>& out);
    void cyclicAdvance(double delta, std::vector<std::size_t>& out);
    // Fires the events between `from` and `to` (either order); `to` itself only when `reachesBoundary`.
    void cross(double from, double to, bool reachesBoundary, std::vector<std::size_t>& out);

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    double time_ = 0;
    int pingPongDirection_ = 1;
    bool finished_ = false;
    // The head sits on a boundary whose events already fired on arrival.
    bool startFired_ = false;
    bool fading_ = false;
    float fadeTarget_ = 1.0f;
    float fadeRate_ = 0.0f;
    bool stopWhenFaded_ = false;
    ClipBinding binding_;
};

}  // namespace engine
