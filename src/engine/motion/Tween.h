#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };
enum class TweenLoop { None, Loop, PingPong };

using TweenId = std::uint64_t;

// Moves an object to `position` (world, or local to its parent) after `delay`, over `time` game seconds.
struct MoveTween {
    Vec3 position{0};
    float delay = 0;
    float time = 1;
    Ease ease = Ease::Linear;
    bool isLocal = false;
    std::function<void()> onComplete = nullptr;
};

// Scales an object's transform (a UI rect or anything else) to `scale`; PingPong goes back and forth
// until the object dies or the tween is cancelled.
struct ScaleTween {
    Vec3 scale{1};
    float delay = 0;
    float time = 1;
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::None;
    std::function<void()> onComplete = nullptr;
};

float applyEase(Ease ease, float t);

}  // namespace engine
