/*
 * Turns each wait a coroutine can co_await into a WaitState stored in its promise. The factory
 * functions only fill in the kind and a relative amount, condition or target. The clock is read in
 * await_suspend, so a wait counts from the moment it is awaited, not from when it was made.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

bool SequenceHandle::running() const {
    auto e = entry_.lock();
    return e && !e->finished && !e->stopped;
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
    const Clock& clock = World::current().clock();
    state.afterFrame = clock.frameCount();
    state.afterStep = clock.physicsStepCount();
    // The duration becomes a deadline here: waitSeconds(2) awaited at game time 10 stores until =
    // 12.
    if (state.kind == WaitState::Kind::GameTime) state.until += clock.time();
    if (state.kind == WaitState::Kind::RealTime) state.until += clock.realTime();
    h.promise().wait = std::move(state);
}

void NestedAwaiter::await_suspend(Sequence::Handle h) {
    WaitState w;
    w.kind = WaitState::Kind::Until;
    auto parent = h.promise().entry.lock();
    // Without a living owner the nested routine is not started and awaited stays empty.
    if (parent && !parent->ownerLife.expired()) {
        SequenceHandle child =
            World::current().scheduler().start(*parent->owner, parent->name, std::move(nested), parent->timedCall);
        w.awaited = child.entry();
    }
    // Read after start(), which has already run the child up to its first wait.
    w.afterFrame = World::current().clock().frameCount();
    h.promise().wait = std::move(w);
}

namespace {
WaitAwaiter make(WaitState::Kind kind, double amount = 0) {
    WaitAwaiter a;
    a.state.kind = kind;
    a.state.until = amount;
    return a;
}
}  // namespace

WaitAwaiter waitSeconds(float seconds) { return make(WaitState::Kind::GameTime, seconds); }
WaitAwaiter waitRealSeconds(float seconds) { return make(WaitState::Kind::RealTime, seconds); }
WaitAwaiter nextFrame() { return make(WaitState::Kind::Frame); }
WaitAwaiter nextPhysicsStep() { return make(WaitState::Kind::PhysicsStep); }

WaitAwaiter waitUntil(std::function<bool()> condition) {
    WaitAwaiter a = make(WaitState::Kind::Condition);
    a.state.condition = std::move(condition);
    return a;
}

WaitAwaiter until(SequenceHandle running) {
    WaitAwaiter a = make(WaitState::Kind::Until);
    a.state.awaited = running.entry();
    return a;
}

NestedAwaiter until(Sequence nested) { return NestedAwaiter{std::move(nested)}; }

}  // namespace engine
