#pragma once

#include "engine/core/CallList.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/motion/SplinePath.h"

#include <vector>

namespace engine {

enum class SplineLoop { None, Loop, PingPong };
RIDGELINE_ENUM_NAMES(SplineLoop, {"None", 0}, {"Loop", 1}, {"PingPong", 2})

// Moves its object along a SplinePath at `speed` units per second of game time. Each waypoint's call
// list runs once when the mover reaches it (waypoint 0 when it starts). A handler may pause or stop
// the mover; it then waits exactly at that waypoint.
class SplineMover : public Component {
public:
    Ref<SplinePath> path;
    float speed = 5.0f;
    bool startOnAwake = false;  // starts moving on its own at its first frame
    bool orientToPath = true;
    SplineLoop loopType = SplineLoop::None;
    std::vector<CallList> events;  // per waypoint

    void start() override;
    void update() override;

    // From the path start.
    void startMove();
    void stop();
    // 0 (or less) pauses until resume().
    void pause(float seconds = 0);
    void resume();
    void changeSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    // The speed it covers ground at now: 0 while paused or stopped.
    float currentSpeed() const { return moving_ && !paused_ ? speed : 0.0f; }
    bool isMoving() const { return moving_; }
    bool isPaused() const { return paused_; }
    float distance() const { return distance_; }
    // The last waypoint reached.
    int currentWaypoint() const { return lastWaypoint_; }

    static void reflect(Reflection<SplineMover>& r);

private:
    int stopCount();
    float stopDistance(int stop);
    int waypointOf(int stop);
    void advance(float step);
    void place();
    void arrive(int stop);

    bool moving_ = false;
    bool paused_ = false;
    float pauseLeft_ = 0;  // > 0: a timed pause
    float distance_ = 0;
    int direction_ = 1;
    int nextStop_ = 1;
    int lastWaypoint_ = -1;
};

}  // namespace engine
