#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct SequenceEntry;

// What a suspended sequence is waiting for.
struct WaitState {
    enum class Kind { Frame, GameTime, RealTime, PhysicsStep, Until, Condition };
    Kind kind = Kind::Frame;
    double until = 0;
    std::uint64_t afterFrame = 0;
    std::uint64_t afterStep = 0;
    std::weak_ptr<SequenceEntry> awaited;
    std::function<bool()> condition;
};

// A routine written as a C++20 coroutine. It does nothing until a component starts it; starting runs
// the body at once, up to its first wait.
class Sequence {
public:
    struct promise_type {
        WaitState wait;
        std::weak_ptr<SequenceEntry> entry;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// A weak reference to a running sequence.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceEntry> e) : entry_(std::move(e)) {}
    bool running() const;
    std::weak_ptr<SequenceEntry> entry() const { return entry_; }

private:
    std::weak_ptr<SequenceEntry> entry_;
};

struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

struct NestedAwaiter {
    Sequence nested;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Game seconds: stretches with the time scale and never ends at scale 0.
WaitAwaiter waitSeconds(float seconds);
// Wall-clock seconds: keeps running while paused or in slow motion.
WaitAwaiter waitRealSeconds(float seconds);
WaitAwaiter nextFrame();
WaitAwaiter nextPhysicsStep();
// Polled once per frame, e.g. a background scene load.
WaitAwaiter waitUntil(std::function<bool()> condition);
// Until a running sequence ends; if it is stopped instead, the waiter ends too.
WaitAwaiter until(SequenceHandle running);
// Starts a nested sequence on the same owner and waits for it.
NestedAwaiter until(Sequence nested);

}  // namespace engine
