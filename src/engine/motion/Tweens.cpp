/*
 * Animates object positions and scales over game time. moveTo() and scaleTo() turn a request into
 * an entry, add() stamps it with an id and start time, and update() starts, writes and finishes
 * entries each frame. Ending a tween only sets its done flag; update() removes flagged entries
 * after its loop, so handlers can cancel or add while it is running.
 */
#include "engine/motion/Tweens.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tweens* Tweens::of(World& world) {
    return world.system<Tweens>();
}

TweenId Tweens::add(GameObject& target, Active a, float delay) {
    a.id = nextId_++;
    a.target.reset(&target);
    a.startAt = target.world().clock().time() + std::max(0.0f, delay);
    tweens_.push_back(std::move(a));
    return tweens_.back().id;
}

TweenId Tweens::moveTo(GameObject& target, MoveTween tween) {
    Active a;
    a.kind = tween.isLocal ? Kind::MoveLocal : Kind::MoveWorld;
    a.to = tween.position;
    a.duration = tween.time;
    a.ease = tween.ease;
    a.onComplete = std::move(tween.onComplete);
    return add(target, std::move(a), tween.delay);
}

TweenId Tweens::scaleTo(GameObject& target, ScaleTween tween) {
    Active a;
    a.kind = Kind::Scale;
    a.to = tween.scale;
    a.duration = tween.time;
    a.ease = tween.ease;
    a.loop = tween.loop;
    a.onComplete = std::move(tween.onComplete);
    return add(target, std::move(a), tween.delay);
}

void Tweens::cancel(const GameObject& target) {
    for (auto& t : tweens_) {
        if (t.target.raw() == &target) t.done = true;
    }
}

void Tweens::cancel(TweenId id) {
    for (auto& t : tweens_) {
        if (t.id == id) t.done = true;
    }
}

bool Tweens::isTweening(const GameObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Active& t) { return !t.done && t.target.get() == &target; });
}

bool Tweens::isRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Active& t) { return !t.done && t.id == id && t.target; });
}

Vec3 Tweens::read(const Active& a, GameObject& go) {
    switch (a.kind) {
        case Kind::MoveWorld:
            return go.transform().position();
        case Kind::MoveLocal:
            return go.transform().localPosition();
        case Kind::Scale:
            break;
    }
    return go.transform().localScale();
}

void Tweens::write(const Active& a, GameObject& go, const Vec3& v) {
    switch (a.kind) {
        case Kind::MoveWorld:
            go.transform().setPosition(v);
            return;
        case Kind::MoveLocal:
            go.transform().setLocalPosition(v);
            return;
        case Kind::Scale:
            go.transform().setLocalScale(v);
            return;
    }
}

// Leaves scale tweens and moves still in their delay alone; world and local moves displace each
// other because both set the position.
void Tweens::takeOver(const Active& starter) {
    if (starter.kind == Kind::Scale) return;
    for (auto& t : tweens_) {
        if (t.id != starter.id && t.started && !t.done && t.kind != Kind::Scale &&
            t.target == starter.target) {
            t.done = true;
        }
    }
}

void Tweens::update(World& world) {
    double now = world.clock().time();
    // Completion handlers may add tweens; those are looked at from the next frame on.
    std::size_t count = tweens_.size();
    // Indexed because a handler's add() may reallocate tweens_, which would break iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Active& t = tweens_[i];
        GameObject* go = t.target.get();
        if (t.done || !go) {
            t.done = true;
            continue;
        }
        if (!t.started) {
            if (now < t.startAt) continue;
            t.started = true;
            // Read after the delay, so the tween begins from wherever the object is by then.
            t.from = read(t, *go);
            takeOver(t);
        }
        // Counted from startAt and not from the first frame seen, so a late frame does not stretch
        // the tween. Without a loop, a zero duration finishes in the tween's first frame.
        float progress = t.duration > 0 ? static_cast<float>((now - t.startAt) / t.duration) : 1.0f;
        float phase = progress;
        if (t.loop == TweenLoop::Loop) {
            phase = progress - std::floor(progress);
        } else if (t.loop == TweenLoop::PingPong) {
            // Every second lap runs backwards: progress 1.25 gives 0.75, and 2.5 gives 0.5 going
            // forwards again.
            float p = std::fmod(progress, 2.0f);
            phase = p <= 1.0f ? p : 2.0f - p;
        }
        phase = std::clamp(phase, 0.0f, 1.0f);
        write(t, *go, glm::mix(t.from, t.to, applyEase(t.ease, phase)));
        if (t.loop == TweenLoop::None && progress >= 1.0f) {
            t.done = true;
            // Moved into a local because the handler may add a tween and reallocate tweens_, which
            // would destroy the function while it runs; t must not be used after the call.
            if (auto callback = std::move(t.onComplete)) callback();
        }
    }
    std::erase_if(tweens_, [](const Active& t) { return t.done; });
}

}  // namespace engine
