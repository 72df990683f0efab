/*
 * Tests the bot's aiming: measuring the turn to a point, learning how many pixels of drag make a
 * degree, passing the drag threshold, and counting drags that turn nothing. In the learning and
 * stall tests, frames form a loop: the aim puts touches into a ScriptedInput, the test polls them,
 * and the aim observes the resulting view. SimulatedLook closes that loop with a known sensitivity
 * for the aim to find.
 */
#include "app/AutoplayAim.h"

#include "engine/input/InputEvent.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace {

using app::AutoplayAim;
using app::AutoplaySight;
using engine::Vec2;
using engine::Vec3;

constexpr float kDegToRad = 0.0174532925f;
constexpr int kFinger = 3;
const Vec2 kScreen{1280.0f, 720.0f};

// Makes a unit direction from yaw (x) and pitch (y) in degrees: yaw 0 looks along +z, yaw 90 along
// +x, and positive pitch looks up.
Vec3 heading(Vec2 angles) {
    const float yaw = angles.x * kDegToRad;
    const float pitch = angles.y * kDegToRad;
    return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

TEST(AutoplayAim, ErrorIsTheTurnRightAndUpToThePoint) {
    const AutoplaySight sight{Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)};
    // Seen from the origin looking along +z, equal offsets of 50 give 45 degrees. The last point
    // lies atan(1/50), about 1.15 degrees, left of straight behind, so the turn is 178.85 to the
    // left rather than 181.15 to the right.
    const struct {
        Vec3 point;
        Vec2 turn;
    } cases[] = {
        {{0, 0, 50}, {0, 0}},     {{50, 0, 50}, {45, 0}},        {{0, 50, 50}, {0, 45}},
        {{0, -50, 50}, {0, -45}}, {{-1, 0, -50}, {-178.85f, 0}},  // just left of straight behind: the short
                                                                  // way round
    };
    for (const auto& c : cases) {
        const Vec2 e = AutoplayAim::error(sight, c.point);
        EXPECT_NEAR(e.x, c.turn.x, 0.01f) << c.point.x << "," << c.point.y << "," << c.point.z;
        EXPECT_NEAR(e.y, c.turn.y, 0.01f) << c.point.x << "," << c.point.y << "," << c.point.z;
    }
}

// A look that turns one degree per `pixelsPerDegree` pixels of drag, driven by the bot's own touches.
class SimulatedLook {
public:
    explicit SimulatedLook(Vec2 pixelsPerDegree) : pixelsPerDegree_(pixelsPerDegree) {}

    // One frame: delivers the queued touches, turns by the drag they made, shows the aim the new view.
    void frame(engine::ScriptedInput& input, AutoplayAim& aim, double time) {
        std::vector<engine::InputEvent> events;
        input.poll(events);
        for (const auto& e : events) {
            if (e.finger != kFinger) continue;
            // A press turns nothing; it only sets where the drag is measured from, so the gap
            // between two drags is not taken for a turn.
            if (e.kind == engine::InputEvent::Kind::TouchDown) last_ = e.position;
            if (e.kind == engine::InputEvent::Kind::TouchMove) {
                // Divided per axis: at 40 and 25 pixels per degree, a move of (80, 50) adds 2
                // degrees to both yaw and pitch.
                angles_ += (e.position - last_) / pixelsPerDegree_;
                last_ = e.position;
            }
        }
        // Shown after the drag is applied, so the aim can relate the new view to the touches it
        // sent.
        aim.observe({Vec3(0.0f), heading(angles_)}, time);
    }
    Vec2 angles() const { return angles_; }

private:
    Vec2 pixelsPerDegree_;
    Vec2 angles_{0.0f};
    Vec2 last_{0.0f};
};

TEST(AutoplayAim, LearnsTheLookSensitivityFromTheTurnItsDragsGave) {
    engine::ScriptedInput input;
    AutoplayAim aim(input, kFinger);
    // The axes differ, so one sensitivity shared by both, or the two swapped, would fail below.
    SimulatedLook look({40.0f, 25.0f});
    // The view starts at zero angles, so the final angles must equal these two numbers.
    const Vec3 target = heading({3.0f, -1.0f}) * 80.0f;
    double t = 0;
    for (int frame = 0; frame < 200; ++frame, t += 1.0 / 30.0) {
        look.frame(input, aim, t);
        const AutoplaySight sight{Vec3(0.0f), heading(look.angles())};
        // Errors up to 0.005 degrees are left alone, half the tolerance checked at the end; the
        // look then rests instead of being corrected forever.
        if (aim.settled() && glm::length(AutoplayAim::error(sight, target)) > 0.005f)
            aim.turn(AutoplayAim::error(sight, target), kScreen, t);
    }
    EXPECT_NEAR(aim.pixelsPerDegree().x, 40.0f, 0.5f);
    EXPECT_NEAR(aim.pixelsPerDegree().y, 25.0f, 0.5f);
    EXPECT_NEAR(look.angles().x, 3.0f, 0.01f);
    EXPECT_NEAR(look.angles().y, -1.0f, 0.01f);
}

TEST(AutoplayAim, ATurnSmallerThanTheDragThresholdStillGoesPastItAndBack) {
    engine::ScriptedInput input;
    AutoplayAim aim(input, kFinger);
    aim.turn({0.1f, 0.0f}, kScreen, 0.0);
    std::vector<engine::InputEvent> events;
    // These four polls have to deliver the whole gesture, since its first and last events are
    // checked below.
    for (int i = 0; i < 4; ++i) input.poll(events);
    ASSERT_GE(events.size(), 4u);
    const Vec2 down = events.front().position;
    float farthest = 0.0f;
    // The farthest point proves that the drag crossed the threshold, while the release point must
    // lie only the requested 0.1 degrees' worth of pixels from the press.
    for (const auto& e : events) farthest = std::max(farthest, glm::length(e.position - down));
    EXPECT_GT(farthest, engine::UiSystem::dragThreshold());
    EXPECT_EQ(events.back().kind, engine::InputEvent::Kind::TouchUp);
    EXPECT_NEAR(glm::length(events.back().position - down), 0.1f * aim.pixelsPerDegree().x, 1e-3f);
}

TEST(AutoplayAim, DragsThatTurnNothingCountAsStalled) {
    engine::ScriptedInput input;
    AutoplayAim aim(input, kFinger);
    // The same view is observed every frame, whatever was dragged.
    const AutoplaySight stuck{Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)};
    double t = 0;
    for (int frame = 0; frame < 120; ++frame, t += 1.0 / 30.0) {
        std::vector<engine::InputEvent> events;
        input.poll(events);
        aim.observe(stuck, t);
        // Asks for the same 5 degrees down whenever the aim has settled; 120 frames at 30 per
        // second leave four seconds for at least three such drags to stall.
        if (aim.settled()) aim.turn({0.0f, -5.0f}, kScreen, t);
    }
    EXPECT_GE(aim.stalledDrags(), 3);
    aim.forgetStall();
    EXPECT_EQ(aim.stalledDrags(), 0);
}

}  // namespace
