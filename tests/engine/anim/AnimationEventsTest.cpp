/*
 * Checks when animation events fire as playback time moves over them, and which components receive
 * them. A clip carries events with a time, method name and argument; a recorder on the animated
 * object writes down each call, and the tests compare that list in order after a fixed number of
 * frames. Much of the work lies at the edges: events on frame boundaries, at wraps and turning
 * points, on held ends and under a stopped clock. The remaining cases cover dispatch by name, the
 * log line for an event nobody handles, and a handler that stops the player.
 */
#include "AnimTestKit.h"

#include "engine/core/Log.h"

namespace anim_test {
namespace {

using engine::WrapMode;

// Each pair becomes a Hit event whose argument identifies it in the recorder's list. The file name
// is set because log lines about a clip begin with it.
engine::AnimationClip clipWithEvents(WrapMode wrap, std::vector<std::pair<float, int>> hits,
                                     float length = 1) {
    engine::AnimationClip c = slideClip("Clip", length, wrap);
    for (auto [time, arg] : hits) c.events.push_back({time, "Hit", arg, ""});
    c.file = "clips/Clip.json";
    // slideClip() already finished the clip, but the events were added after that.
    c.finish();
    return c;
}

// One playback run: startNormalized is a fraction of the clip from 0 to 1, and a negative speed
// runs time backwards.
struct CrossingCase {
    const char* name;
    WrapMode wrap;
    float speed;
    float startNormalized;
    float seconds;
    std::vector<std::string> expected;
};

class EventCrossingTest : public AnimationFixture, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(EventCrossingTest, EachCrossingFiresOnce) {
    const CrossingCase& c = GetParam();
    auto* recorder = object->addComponent<EventRecorder>();
    auto* s = animation->addClip(share(clipWithEvents(c.wrap, {{0.25f, 1}, {0.75f, 2}})));
    animation->play("Clip");
    // Speed and start position are set after play() but before the first tick, so the first frame
    // already moves from that point in that direction.
    s->speed = c.speed;
    s->setNormalizedTime(c.startNormalized);
    run(c.seconds);
    EXPECT_EQ(recorder->heard, c.expected);
}

// The clip lasts 1 s with events at 0.25 and 0.75. Looping for 2.6 s crosses them at 0.25, 0.75,
// 1.25, 1.75 and 2.25 s, giving 1 2 1 2 1. Ping-pong over the same time turns at 1 s and 2 s, so
// it meets 2 twice and then 1 twice. A backward loop from 0 wraps to the end first and meets 2
// after 0.25 s.
INSTANTIATE_TEST_SUITE_P(
    Directions, EventCrossingTest,
    ::testing::Values(
        CrossingCase{"OnceForward", WrapMode::Once, 1, 0, 1.5f, {"Hit 1", "Hit 2"}},
        CrossingCase{"OnceBackwardFromEnd", WrapMode::Once, -1, 1, 1.5f, {"Hit 2", "Hit 1"}},
        CrossingCase{"ClampHoldsWithoutRepeats", WrapMode::ClampForever, 1, 0, 3, {"Hit 1", "Hit 2"}},
        CrossingCase{
            "LoopForward", WrapMode::Loop, 1, 0, 2.6f, {"Hit 1", "Hit 2", "Hit 1", "Hit 2", "Hit 1"}},
        CrossingCase{"LoopBackwardWrapsToTheEnd", WrapMode::Loop, -1, 0, 1.3f, {"Hit 2", "Hit 1", "Hit 2"}},
        CrossingCase{
            "PingPong", WrapMode::PingPong, 1, 0, 2.6f, {"Hit 1", "Hit 2", "Hit 2", "Hit 1", "Hit 1"}},
        CrossingCase{"PingPongBackward", WrapMode::PingPong, -1, 1, 1.3f, {"Hit 2", "Hit 1", "Hit 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationFixture, ReversingMidwayCrossesTheSameEventAgain) {
    auto* recorder = object->addComponent<EventRecorder>();
    auto* s = animation->addClip(share(clipWithEvents(WrapMode::Once, {{0.25f, 1}, {0.75f, 2}})));
    animation->play("Clip");
    run(0.5f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Hit 1"}));
    // From 0.5 the clip runs back over 0.25, firing Hit 1 again, and reaches 0 after half a
    // second, where a once clip stops. Hit 2 at 0.75 is never reached.
    s->speed = -1;
    run(1.0f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Hit 1", "Hit 1"}));
    EXPECT_FALSE(animation->isPlaying());
}

// Frames of 0.25 s land exactly on every event time: each must still fire exactly once.
TEST_F(AnimationFixture, EventsOnFrameBoundariesFireOnce) {
    auto* recorder = object->addComponent<EventRecorder>();
    animation->addClip(share(clipWithEvents(WrapMode::Once, {{0, 0}, {0.25f, 1}, {0.5f, 2}, {1.0f, 4}})));
    animation->play("Clip");
    // 0.25 is exact in binary, so the clip time equals each event time with no rounding. The run
    // goes on a second past the end to show that the last event does not repeat.
    run(2.0f, 0.25f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Hit 0", "Hit 1", "Hit 2", "Hit 4"}));
}

TEST_F(AnimationFixture, LoopFiresStartAndEndEventsAtEachWrapButNotTheEndOneAtTheStart) {
    auto* recorder = object->addComponent<EventRecorder>();
    engine::AnimationClip c = clipWithEvents(WrapMode::Loop, {{0, 0}, {1.0f, 9}});
    c.name = "Wrap";
    animation->addClip(share(c));
    animation->play("Wrap");
    // At 1 s the end event fires before the start event of the next lap. At exactly 2 s the second
    // end event has fired, but the start event of the third lap waits for the frame that leaves
    // it.
    run(2.0f, 0.25f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Hit 0", "Hit 9", "Hit 0", "Hit 9"}));
}

TEST_F(AnimationFixture, EventsAtTheTurningPointsFireOncePerTurn) {
    auto* recorder = object->addComponent<EventRecorder>();
    engine::AnimationClip c = clipWithEvents(WrapMode::PingPong, {{0, 0}, {1.0f, 9}});
    animation->addClip(share(c));
    animation->play("Clip");
    // The turns come at 1 s and 2 s. Each turning point is both reached and left, and only one of
    // the two may count.
    run(2.5f, 0.25f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Hit 0", "Hit 9", "Hit 0"}));
}

TEST_F(AnimationFixture, EndEventOfAHeldClipFiresOnArrivalNotAgainWhenLeaving) {
    auto* recorder = object->addComponent<EventRecorder>();
    auto* s = animation->addClip(share(clipWithEvents(WrapMode::ClampForever, {{1.0f, 9}})));
    animation->play("Clip");
    // The clip arrives at 1 s and then holds for two more frames without firing again.
    run(1.5f, 0.25f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Hit 9"}));
    s->speed = -1;
    // Running backwards for 1.5 s takes the clip to its start, so the next forward run arrives at
    // the end anew and fires a second time.
    run(1.5f, 0.25f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Hit 9"}));
    s->speed = 1;
    run(1.5f, 0.25f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Hit 9", "Hit 9"}));
}

TEST_F(AnimationFixture, ClipFrozenByTimeScaleFiresNothing) {
    auto* recorder = object->addComponent<EventRecorder>();
    animation->addClip(share(clipWithEvents(WrapMode::Loop, {{0.05f, 1}})));
    animation->play("Clip");
    world.clock().setTimeScale(0);
    run(3.0f);
    EXPECT_TRUE(recorder->heard.empty());
    world.clock().setTimeScale(1);
    // The clip still stands at 0, so this single 0.1 s frame crosses 0.05 once; the three frozen
    // seconds leave nothing to catch up on.
    run(0.1f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Hit 1"}));
}

TEST_F(AnimationFixture, EventsCallTheNamedMethodOnEveryComponentThatHasIt) {
    auto* recorder = object->addComponent<EventRecorder>();
    auto* listener = object->addComponent<StepListener>();
    engine::GameObject* child = world.createObject("Child", &object->transform());
    auto* childRecorder = child->addComponent<EventRecorder>();
    // The three events cover the argument kinds: an integer, none, and a string.
    engine::AnimationClip c = slideClip("Clip", 1, WrapMode::Once);
    c.events.push_back({0.1f, "Hit", 7, ""});
    c.events.push_back({0.2f, "Step", {}, ""});
    c.events.push_back({0.3f, "Note", std::string("reload"), ""});
    c.finish();
    animation->addClip(share(c));
    engine::log::Capture capture;
    animation->play("Clip");
    run(1.0f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Hit 7", "Step", "Note reload"}));
    EXPECT_EQ(listener->steps, 1);
    EXPECT_TRUE(childRecorder->heard.empty()) << "only the animated object's components hear events";
    // The listener lacks Hit and Note, yet nothing is logged, because one component that answers
    // is enough.
    EXPECT_EQ(capture.text(), "");
}

TEST_F(AnimationFixture, EventWithoutReceiverIsLoggedOnceWithFileAndPath) {
    object->addComponent<EventRecorder>();
    engine::AnimationClip c = clipWithEvents(WrapMode::Loop, {{0.5f, 1}});
    // The last member is the event's place in the clip file, which the log line quotes after the
    // file name.
    c.events.push_back({0.6f, "Missing", {}, "/events/1"});
    c.finish();
    animation->addClip(share(c));
    engine::log::Capture capture;
    animation->play("Clip");
    // Three loops cross 0.6 three times, so a line written at every crossing would show up more
    // than once.
    run(3.0f);
    std::string text = capture.text();
    std::string line = "clips/Clip.json: /events/1: no component of 'Rig' has a method 'Missing'";
    ASSERT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find(line), text.rfind(line)) << "logged once, not at every crossing";
}

TEST_F(AnimationFixture, HandlerMayStopThePlayerDuringAnEvent) {
    class Stopper : public engine::Component {
    public:
        int calls = 0;
        // Stops the player from inside its own event call, so the player must cope with its state
        // changing while it is still sending events.
        void Halt() {
            ++calls;
            getComponent<engine::Animation>()->stop();
        }
        static void reflect(engine::Reflection<Stopper>& r) { r.method("Halt", &Stopper::Halt); }
    };
    // The registry outlives this test, hence a name that no other test type uses.
    engine::TypeRegistry::instance().add<Stopper>("AnimTestStopper");
    auto* stopper = object->addComponent<Stopper>();
    engine::AnimationClip c = slideClip("Clip", 1, WrapMode::Loop);
    c.events.push_back({0.3f, "Halt", {}, ""});
    c.finish();
    animation->addClip(share(c));
    animation->play("Clip");
    // Had the loop carried on, it would have crossed 0.3 again at 1.3 s and called Halt a second
    // time.
    run(2.0f);
    EXPECT_EQ(stopper->calls, 1);
    EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
}  // namespace anim_test
