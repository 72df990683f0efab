/*
 * Carries an object along a path by distance, one stop at a time. startMove() resets the state and
 * arrives at stop 0; update() then turns frame time into a step that advance() spends from stop to
 * stop. At each arrival the object is placed first and then arrive() runs the handlers, which may
 * call back into pause(), stop() or startMove(). So distance_, direction_ and nextStop_ must be
 * settled before a handler runs.
 */
#include "engine/motion/SplineMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cmath>

namespace engine {

void SplineMover::reflect(Reflection<SplineMover>& r) {
    r.field("path", &SplineMover::path)
        .field("speed", &SplineMover::speed)
        .field("startOnAwake", &SplineMover::startOnAwake)
        .field("orientToPath", &SplineMover::orientToPath)
        .field("loopType", &SplineMover::loopType)
        .field("events", &SplineMover::events)
        .method("StartMove", &SplineMover::startMove)
        .method("Stop", &SplineMover::stop)
        .method("Pause", &SplineMover::pause)
        .method("Resume", &SplineMover::resume)
        .method("ChangeSpeed", &SplineMover::changeSpeed);
}

void SplineMover::start() {
    if (startOnAwake) startMove();
}

// Stops are the waypoints in travel order; a closed path ends on waypoint 0 again.
int SplineMover::stopCount() {
    SplinePath* p = path.get();
    if (!p) return 0;
    int n = p->waypointCount();
    return p->spline().wraps() ? n + 1 : n;
}

float SplineMover::stopDistance(int stop) {
    return path->waypointDistance(stop);
}

// Folds the extra last stop of a closed path back: with four waypoints, stop 4 is waypoint 0.
int SplineMover::waypointOf(int stop) {
    int n = path->waypointCount();
    return n > 0 ? stop % n : 0;
}

void SplineMover::startMove() {
    SplinePath* p = path.get();
    if (!p || !p->spline().valid()) {
        log::errorf("'{}': SplineMover has no path with two or more waypoints", gameObject().name());
        moving_ = false;
        return;
    }
    moving_ = true;
    paused_ = false;
    pauseLeft_ = 0;
    distance_ = 0;
    direction_ = 1;
    nextStop_ = 1;
    place();
    // Comes last because a handler on waypoint 0 may already pause or stop the mover, and the
    // resets above would undo that.
    arrive(0);
}

void SplineMover::stop() {
    moving_ = false;
    paused_ = false;
    pauseLeft_ = 0;
}

void SplineMover::pause(float seconds) {
    if (!moving_) return;
    paused_ = true;
    pauseLeft_ = seconds > 0 ? seconds : 0;
}

void SplineMover::resume() {
    paused_ = false;
    pauseLeft_ = 0;
}

void SplineMover::update() {
    if (!moving_ || !path) return;
    float dt = time().deltaTime();
    if (paused_) {
        if (pauseLeft_ <= 0) return;
        pauseLeft_ -= dt;
        if (pauseLeft_ > 0) return;
        // The time past the end of the pause is still travelled: 0.1 s left and a 0.25 s frame
        // give 0.15 s of movement. It has to be read before resume() clears it.
        dt = -pauseLeft_;
        resume();
    }
    advance(std::max(0.0f, speed) * dt);
}

void SplineMover::advance(float step) {
    int last = stopCount() - 1;
    // Enough for several laps of a tiny path in one frame; stops a zero-length loop from spinning.
    for (int guard = 4 * (last + 2); step > 0 && moving_ && !paused_ && guard > 0; --guard) {
        // Only an open looping path jumps from its end back to stop 0.
        bool jump = direction_ > 0 && nextStop_ == 0;
        float target = stopDistance(nextStop_);
        float gap = jump ? 0.0f : std::abs(target - distance_);
        if (step < gap) {
            distance_ += static_cast<float>(direction_) * step;
            break;
        }
        // Example for a closed loop of length 10 with waypoint 1 at 5: at 9 with a step of 3, the
        // gap takes 1, distance_ goes to 10 and then 0, and the next round ends at 2.
        step -= gap;
        distance_ = target;
        int reached = nextStop_;
        // Decide what follows before the handlers run, so a pause there resumes the right way.
        bool finished = false;
        if (direction_ > 0 && reached < last) {
            nextStop_ = reached + 1;
        } else if (direction_ < 0 && reached > 0) {
            nextStop_ = reached - 1;
        } else if (loopType == SplineLoop::PingPong) {
            direction_ = -direction_;
            nextStop_ = reached + direction_;
        } else if (loopType == SplineLoop::Loop) {
            // A closed path ends where it starts; an open one jumps back to its first waypoint.
            bool openEnd = reached == last && waypointOf(reached) != 0;
            if (!openEnd) distance_ = 0;
            nextStop_ = openEnd ? 0 : 1;
            direction_ = 1;
        } else {
            finished = true;
        }
        // Cleared before arrive(), so a handler on the last waypoint can call startMove() and stay
        // moving.
        if (finished) moving_ = false;
        place();
        arrive(reached);
    }
    // Runs even when no distance was covered, so the object follows a path that moves.
    place();
}

void SplineMover::place() {
    SplinePath* p = path.get();
    if (!p) return;
    Vec3 point;
    Vec3 tangent;
    p->sample(distance_, point, tangent);
    transform().setPosition(point);
    if (orientToPath) transform().setRotation(math::lookRotation(tangent * static_cast<float>(direction_)));
}

void SplineMover::arrive(int stop) {
    int waypoint = waypointOf(stop);
    // Set first so that a handler reading currentWaypoint() sees this one; events may be shorter
    // than the waypoint list.
    lastWaypoint_ = waypoint;
    if (waypoint < static_cast<int>(events.size())) events[static_cast<std::size_t>(waypoint)].invoke();
}

}  // namespace engine
