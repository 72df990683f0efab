/*
 * Keeps the sequences of components and resumes them as the clock advances. The caller advances
 * the clock first, then calls the resume function for a frame or a physics step, because waits
 * compare against the clock's counters. The clock must outlive the scheduler.
 */
#pragma once

#include "engine/core/Sequence.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Clock;

struct SequenceEntry {
    Component* owner = nullptr;
    std::weak_ptr<const void> ownerLife;
    std::string name;
    // Keeps timed calls apart from sequences, so the same name can be used for both.
    bool timedCall = false;
    Sequence::Handle handle;
    bool running = false;  // inside resume right now
    bool finished = false;
    // Ended early; unlike finished, this also stops whoever waits on it.
    bool stopped = false;
};

// Runs the sequences of every component of a world.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceHandle start(Component& owner, std::string name, Sequence sequence, bool timedCall = false);
    void stop(const Component& owner, const std::string& name, bool timedCall = false);
    void stopAll(const Component& owner, bool sequences, bool timedCalls);
    bool isRunning(const Component& owner, const std::string& name, bool timedCall = false) const;

    void resumePhysicsStep();
    void resumeFrame();
    std::size_t runningCount() const;

private:
    void resume(SequenceEntry& e);
    void stopEntry(SequenceEntry& e);
    bool ready(SequenceEntry& e, bool physics);
    void collect();

    const Clock& clock_;
    std::vector<std::shared_ptr<SequenceEntry>> entries_;
    // Number of resumes now on the stack; no frame is freed while it is above zero.
    int depth_ = 0;
};

}  // namespace engine
