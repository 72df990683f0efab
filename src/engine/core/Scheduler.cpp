/*
 * Drives coroutines that belong to components. start runs a sequence at once up to its first
 * suspension; after that resumeFrame and resumePhysicsStep ask ready() whether its wait is over
 * and resume it. Stopping only marks an entry, and collect() destroys the coroutine frames later,
 * when no sequence is on the stack. Entries are shared pointers, so one can outlive its place in
 * the list while it is in use.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() {
    for (auto& e : entries_) {
        if (e->handle) e->handle.destroy();
        e->handle = {};
    }
}

SequenceHandle Scheduler::start(Component& owner, std::string name, Sequence sequence, bool timedCall) {
    if (!sequence.valid()) return {};
    auto e = std::make_shared<SequenceEntry>();
    e->owner = &owner;
    // Lets ready() notice a destroyed owner without following the raw pointer.
    e->ownerLife = owner.lifeToken();
    e->name = std::move(name);
    e->timedCall = timedCall;
    // From here the scheduler owns the coroutine frame and must destroy it.
    e->handle = sequence.release();
    e->handle.promise().entry = e;
    // Listed before the first resume so that the sequence can be found and stopped from its own
    // body.
    entries_.push_back(e);
    resume(*e);
    collect();
    return SequenceHandle(e);
}

void Scheduler::resume(SequenceEntry& e) {
    if (e.finished || e.stopped || !e.handle) return;
    e.running = true;
    // Sequences can start others while they run, so this counts nested resumes; collect() waits
    // until it is back at zero.
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    if (e.handle.done()) {
        // An exception kept in the promise is logged here, so one failing sequence does not break
        // the loop over the others.
        if (auto err = e.handle.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& ex) {
                log::errorf("sequence '{}' failed: {}", e.name, ex.what());
            } catch (...) {
                log::errorf("sequence '{}' failed", e.name);
            }
        }
        e.finished = true;
    }
}

void Scheduler::stopEntry(SequenceEntry& e) {
    if (e.finished || e.stopped) return;
    // Set before the recursion, so entries that lead back to each other end it at the check above.
    e.stopped = true;
    // A waiter and the sequence it waits on end together.
    if (e.handle && !e.running) {
        auto& w = e.handle.promise().wait;
        if (w.kind == WaitState::Kind::Until) {
            if (auto awaited = w.awaited.lock()) stopEntry(*awaited);
        }
    }
    // Now the other direction: if A waits on B and B on C, stopping B stops C above and A here.
    for (auto& other : entries_) {
        if (other.get() == &e || other->finished || other->stopped || !other->handle || other->running) continue;
        auto& w = other->handle.promise().wait;
        if (w.kind == WaitState::Kind::Until && w.awaited.lock().get() == &e) stopEntry(*other);
    }
}

void Scheduler::stop(const Component& owner, const std::string& name, bool timedCall) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto& e = *entries_[i];
        // Every match is stopped, since one owner may run several sequences under the same name.
        if (e.owner == &owner && e.name == name && e.timedCall == timedCall) stopEntry(e);
    }
    collect();
}

void Scheduler::stopAll(const Component& owner, bool sequences, bool timedCalls) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto& e = *entries_[i];
        // The entry's kind picks which of the two switches applies to it.
        if (e.owner == &owner && (e.timedCall ? timedCalls : sequences)) stopEntry(e);
    }
    collect();
}

bool Scheduler::isRunning(const Component& owner, const std::string& name, bool timedCall) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == &owner && e->name == name && e->timedCall == timedCall && !e->finished && !e->stopped;
    });
}

// More than a query: it stops an entry whose owner is gone, or whose awaited sequence was stopped.
bool Scheduler::ready(SequenceEntry& e, bool physics) {
    if (e.finished || e.stopped || e.running || !e.handle) return false;
    if (e.ownerLife.expired()) {
        e.stopped = true;
        return false;
    }
    auto& w = e.handle.promise().wait;
    using K = WaitState::Kind;
    // Strictly greater, so a wait made during step 5 with afterStep 5 ends at step 6 at the
    // earliest.
    if (physics) return w.kind == K::PhysicsStep && clock_.physicsStepCount() > w.afterStep;
    // This also applies to timed waits: even a zero delay lasts until a later frame.
    if (w.kind == K::PhysicsStep || clock_.frameCount() <= w.afterFrame) return false;
    switch (w.kind) {
        case K::Frame:
            return true;
        case K::GameTime:
            return clock_.time() >= w.until;
        case K::RealTime:
            return clock_.realTime() >= w.until;
        case K::Until: {
            auto awaited = w.awaited.lock();
            // A sequence that finished, or whose entry is already gone, lets the waiter continue.
            if (!awaited || awaited->finished) return true;
            if (awaited->stopped) stopEntry(e);
            return false;
        }
        case K::Condition:
            // An empty condition counts as met.
            return !w.condition || w.condition();
        case K::PhysicsStep:
            return false;
    }
    return false;
}

void Scheduler::resumePhysicsStep() {
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        auto e = entries_[i];
        if (ready(*e, true)) resume(*e);
    }
    collect();
}

void Scheduler::resumeFrame() {
    // Sequences started during this pass lie beyond n and wait for the next one. The second bound
    // covers a list that shrinks meanwhile, as when a condition stops sequences.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        // A copy of the pointer, because a resumed sequence may start another and reallocate the
        // list.
        auto e = entries_[i];
        if (ready(*e, false)) resume(*e);
    }
    collect();
}

void Scheduler::collect() {
    if (depth_ > 0) return;  // never free a frame that may be on the stack
    auto dead = [](const std::shared_ptr<SequenceEntry>& e) { return (e->finished || e->stopped) && !e->running; };
    std::vector<std::shared_ptr<SequenceEntry>> gone;
    for (auto& e : entries_) {
        if (dead(e)) gone.push_back(e);
    }
    if (gone.empty()) return;
    // Entries leave the list before their frames are destroyed, since destructors of a frame's
    // locals may call back into the scheduler.
    std::erase_if(entries_, dead);
    for (auto& e : gone) {
        if (e->handle) e->handle.destroy();
        e->handle = {};
    }
}

std::size_t Scheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return !e->finished && !e->stopped; }));
}

}  // namespace engine
