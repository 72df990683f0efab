#pragma once

#include "engine/core/Math.h"

namespace engine {
class ScriptedInput;
}  // namespace engine

namespace app {

// Where a shot would go now: from the eye along the line of fire.
struct AutoplaySight {
    engine::Vec3 eye{0.0f};
    engine::Vec3 forward{0.0f, 0.0f, 1.0f};
};

// Turns the view by dragging a finger over the look area, as a player corrects his aim: each drag is
// sized from how far the last ones turned the camera, so it follows the zoom's sensitivity on its own.
class AutoplayAim {
public:
    AutoplayAim(engine::ScriptedInput& input, int finger);

    // Degrees to turn right and up for the sight to bear on `point`.
    static engine::Vec2 error(const AutoplaySight& sight, engine::Vec3 point);
    // Heading and elevation of a direction, degrees.
    static engine::Vec2 angles(engine::Vec3 forward);

    // Once a frame: follows the sight, and once it rests after a drag, learns from the turn it gave.
    void observe(const AutoplaySight& sight, double now);
    // No drag in flight and the camera at rest.
    bool settled() const { return !dragging_ && stillFrames_ >= 2; }
    // Queues one drag meant to turn the view by `degrees` (right, up) on a screen of `screen` pixels.
    void turn(engine::Vec2 degrees, engine::Vec2 screen, double now);
    // A drag of a known size, to learn the sensitivity after the zoom changed it.
    void probe(engine::Vec2 screen, double now);
    // Keeps a finger down and moves it this frame by what should turn the view `degrees`: the way a
    // player follows a running animal. The finger is lifted and put down again near the screen's edge.
    void follow(engine::Vec2 degrees, engine::Vec2 screen);
    // Lifts a following finger.
    void release();
    bool following() const { return holding_; }
    // Game seconds from the start of a drag to the camera at rest, as measured.
    double cycleSeconds() const { return cycleSeconds_; }
    engine::Vec2 pixelsPerDegree() const { return pixelsPerDegree_; }
    // Drags in a row that turned the view far less than meant: the look limits stand in the way.
    int stalledDrags() const { return stalled_; }
    void forgetStall() { stalled_ = 0; }

private:
    void learn(engine::Vec2 turned);
    void drag(engine::Vec2 pixels, engine::Vec2 screen, double now);

    engine::ScriptedInput& input_;
    int finger_;
    // The game's default look speed, a tenth of a degree per pixel, until the drags tell better.
    engine::Vec2 pixelsPerDegree_{10.0f, 10.0f};
    engine::Vec2 lastAngles_{0.0f};
    double lastTime_ = 0;
    bool seen_ = false;
    int stillFrames_ = 0;
    int framesSinceDrag_ = 0;
    bool dragging_ = false;
    engine::Vec2 dragPixels_{0.0f};
    engine::Vec2 anglesBeforeDrag_{0.0f};
    double dragStartedAt_ = 0;
    double cycleSeconds_ = 0.3;
    bool holding_ = false;
    bool holdDragging_ = false;
    engine::Vec2 pressAt_{0.0f};
    engine::Vec2 fingerAt_{0.0f};
    int stalled_ = 0;
};

}  // namespace app
