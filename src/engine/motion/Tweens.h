#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/motion/Tween.h"

#include <vector>

namespace engine {

class GameObject;

// Runs tweens in game time, after the components' update. A move tween captures its start when it
// leaves its delay and, at that moment, stops any other move tween already running on the object:
// the later one takes over. A tween whose object is destroyed ends without a word.
class Tweens : public System {
public:
    static Tweens* of(World& world);

    TweenId moveTo(GameObject& target, MoveTween tween);
    TweenId scaleTo(GameObject& target, ScaleTween tween);
    void cancel(const GameObject& target);
    void cancel(TweenId id);
    bool isTweening(const GameObject& target) const;
    bool isRunning(TweenId id) const;

    void update(World& world) override;

private:
    enum class Kind { MoveWorld, MoveLocal, Scale };
    struct Active {
        TweenId id = 0;
        Kind kind = Kind::MoveWorld;
        Ref<GameObject> target;
        Vec3 from{0};
        Vec3 to{0};
        double startAt = 0;
        float duration = 0;
        Ease ease = Ease::Linear;
        TweenLoop loop = TweenLoop::None;
        std::function<void()> onComplete;
        bool started = false;
        bool done = false;
    };

    TweenId add(GameObject& target, Active a, float delay);
    static Vec3 read(const Active& a, GameObject& go);
    static void write(const Active& a, GameObject& go, const Vec3& v);
    void takeOver(const Active& starter);

    std::vector<Active> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace engine
