/*
 * Drives the animation player through whole frames and checks clip time, the resulting pose and
 * whether states still play. Most clips slide the object along x in a straight line, so x shows
 * directly how far playback has come. addClip() hands back a state whose speed, weight, layer and
 * time the tests change while it plays, and the next tick applies them to the object. The cases go
 * from clock and wrap rules through layers and float fields to default and unknown clips.
 */
#include "AnimTestKit.h"

namespace anim_test {
namespace {

using engine::WrapMode;

class PlaybackTest : public AnimationFixture {};

struct ClockCase {
    float timeScale;
    float speed;
    float expectedTime;  // after one real second
};

class ClockScaleTest : public AnimationFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockScaleTest, ClipAdvancesInGameTimeTimesSpeed) {
    const ClockCase& c = GetParam();
    // The slide covers 40 units in 4 s, so x is ten times the clip time, and the clip is long
    // enough that none of the cases wraps.
    auto* s = animation->addClip(share(slideClip("Slide", 4, WrapMode::Loop, 0, 40)));
    ASSERT_TRUE(animation->play("Slide"));
    s->speed = c.speed;
    world.clock().setTimeScale(c.timeScale);
    run(1.0f);
    EXPECT_NEAR(s->time(), c.expectedTime, 1e-4);
    EXPECT_NEAR(x(), c.expectedTime * 10, 1e-3);
    EXPECT_TRUE(animation->isPlaying("Slide"));
}

// Expected time is time scale times speed after one real second: 0.5 * 2 gives 1 s, and so x = 10.
INSTANTIATE_TEST_SUITE_P(TimeScaleAndSpeed, ClockScaleTest,
                         ::testing::Values(ClockCase{0.0f, 1.0f, 0.0f},    // frozen
                                           ClockCase{0.25f, 1.0f, 0.25f},  // slow motion
                                           ClockCase{1.0f, 0.01f, 0.01f},  // nearly frozen by speed
                                           ClockCase{0.5f, 2.0f, 1.0f}));  // both multiply

struct WrapCase {
    WrapMode mode;
    float expectedX;  // after 1.25 s of a 1 s clip from 0 to 10
    bool playing;
};

class WrapModeTest : public AnimationFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModeTest, EndOfClipFollowsWrapMode) {
    const WrapCase& c = GetParam();
    animation->addClip(share(slideClip("Slide", 1, c.mode)));
    animation->play("Slide");
    run(1.25f, 0.05f);
    EXPECT_NEAR(x(), c.expectedX, 1e-3);
    EXPECT_EQ(animation->isPlaying("Slide"), c.playing);
}

// At 1.25 s the 1 s clip is 0.25 past its end. Looping puts it at 0.25 (x = 2.5) and ping-pong on
// the way back at 0.75 (x = 7.5). Once and clamp both rest at 10, but only clamp still counts as
// playing.
INSTANTIATE_TEST_SUITE_P(Modes, WrapModeTest,
                         ::testing::Values(WrapCase{WrapMode::Once, 10.0f, false},
                                           WrapCase{WrapMode::Loop, 2.5f, true},
                                           WrapCase{WrapMode::PingPong, 7.5f, true},
                                           WrapCase{WrapMode::ClampForever, 10.0f, true}));

TEST_F(PlaybackTest, PlayingAPlayingClipDoesNotRewindIt) {
    auto* s = animation->addClip(share(slideClip("Slide", 2, WrapMode::Once)));
    animation->play("Slide");
    run(0.4f);
    // The second play() leaves the time at 0.4, so another 0.1 s gives 0.5 of 2 s, a quarter of
    // the way, x = 2.5.
    animation->play("Slide");
    EXPECT_NEAR(s->time(), 0.4f, 1e-4);
    run(0.1f);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    EXPECT_NEAR(x(), 2.5f, 1e-3);

    // Unlike stop(), which also goes back to zero, rewind() leaves the clip playing.
    animation->rewind("Slide");
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_TRUE(animation->isPlaying("Slide"));
}

TEST_F(PlaybackTest, PlayStopsOnlyTheOtherStatesOfItsLayer) {
    auto* a = animation->addClip(share(slideClip("A", 2, WrapMode::Loop)));
    auto* b = animation->addClip(share(slideClip("B", 2, WrapMode::Loop)));
    auto* overlay = animation->addClip(share(slideClip("Overlay", 2, WrapMode::Loop)));
    // A state shares layer 0 with the others unless told otherwise, and play() would then stop it
    // along with them.
    overlay->layer = 1;
    animation->play("A");
    animation->play("Overlay");
    run(0.5f);
    animation->play("B");
    EXPECT_FALSE(animation->isPlaying("A"));
    EXPECT_EQ(a->time(), 0.0f) << "stopping rewinds";
    EXPECT_TRUE(animation->isPlaying("B"));
    EXPECT_TRUE(animation->isPlaying("Overlay"));
    EXPECT_NEAR(overlay->time(), 0.5f, 1e-4);
    EXPECT_EQ(b->time(), 0.0f);

    // With a name only that state stops, so B keeps the player busy; without one everything stops.
    animation->stop("Overlay");
    EXPECT_TRUE(animation->isPlaying());
    animation->stop();
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(PlaybackTest, NegativeSpeedPlaysBackwardsFromTheCurrentTime) {
    auto* s = animation->addClip(share(slideClip("Slide", 1, WrapMode::Once)));
    animation->play("Slide");
    run(0.6f);
    EXPECT_NEAR(x(), 6.0f, 1e-3);
    s->speed = -1.0f;
    run(0.2f);
    EXPECT_NEAR(x(), 4.0f, 1e-3);
    // Only 0.4 s remain before the start, so the time is cut off at 0 instead of going negative.
    run(0.5f);
    EXPECT_NEAR(x(), 0.0f, 1e-3) << "a once clip played backwards ends on its first pose";
    EXPECT_FALSE(animation->isPlaying("Slide"));
}

TEST_F(PlaybackTest, WritingNormalizedTimeOneJumpsToTheEnd) {
    auto* once = animation->addClip(share(slideClip("Once", 2, WrapMode::Once)));
    animation->play("Once");
    once->setNormalizedTime(1.0f);
    EXPECT_EQ(once->time(), 2.0f);
    // The tick that finds the clip at its end must still write the last pose before the state
    // stops; otherwise x would not reach 10.
    world.tick(0.02f);
    EXPECT_NEAR(x(), 10.0f, 1e-4);
    EXPECT_FALSE(animation->isPlaying("Once"));

    // This slide goes to -10, so its end pose cannot be mistaken for the one left by the first
    // clip.
    auto* clamp = animation->addClip(share(slideClip("Clamp", 2, WrapMode::ClampForever, 0, -10)));
    animation->play("Clamp");
    clamp->setNormalizedTime(1.0f);
    run(0.5f);
    EXPECT_NEAR(x(), -10.0f, 1e-4);
    EXPECT_TRUE(animation->isPlaying("Clamp"));
    EXPECT_EQ(clamp->normalizedTime(), 1.0f);
    EXPECT_EQ(clamp->length(), 2.0f);

    // At speed -2, 0.25 s takes 0.5 s off the 2 s clip, leaving 1.5, or 0.75 normalized. This
    // works only if the half second of holding was not added to the clip time.
    clamp->speed = -2.0f;
    run(0.25f, 0.05f);
    EXPECT_NEAR(clamp->normalizedTime(), 0.75f, 1e-4) << "reverse from the end";
}

TEST_F(PlaybackTest, HigherLayerCoversOnlyWhatItAnimates) {
    engine::GameObject* arm = world.createObject("Arm", &object->transform());
    engine::AnimationClip base = slideClip("Base", 1, WrapMode::Loop, 1, 1);
    engine::TransformTrack armTrack;
    armTrack.path = "Arm";
    // A single key holds its value for the whole clip, so the arm stays at y = 2.
    armTrack.position.keys = {{0, {0, 2, 0}}};
    base.transforms.push_back(armTrack);
    base.finish();
    animation->addClip(share(base));
    auto* top = animation->addClip(share(slideClip("Top", 1, WrapMode::Loop, 7, 7)));
    top->layer = 1;
    animation->play("Base");
    animation->play("Top");
    world.tick(0.1f);
    // Top has no track for the arm, so the arm keeps the base layer's value while the rig itself
    // follows Top.
    EXPECT_NEAR(x(), 7.0f, 1e-4);
    EXPECT_NEAR(arm->transform().localPosition().y, 2.0f, 1e-4);

    // The base puts x at 1 and the top at 7, so half weight gives 1 + 0.5 * (7 - 1) = 4.
    top->weight = 0.5f;
    world.tick(0.1f);
    EXPECT_NEAR(x(), 4.0f, 1e-4) << "half the top layer over the base";
}

TEST_F(PlaybackTest, FloatFieldsOfComponentsAreAnimated) {
    engine::GameObject* knob = world.createObject("Knob", &object->transform());
    Dial* dial = knob->addComponent<Dial>();
    engine::AnimationClip c;
    c.name = "Turn";
    engine::FloatTrack f;
    // The target is found in three steps: child object by path, component by registered type name,
    // field by reflected name.
    f.path = "Knob";
    f.component = "Dial";
    f.field = "amount";
    f.curve.keys = {{0, 0.0f}, {1, 3.0f}};
    c.floats.push_back(f);
    c.finish();
    animation->addClip(share(c));
    animation->play("Turn");
    run(0.5f);
    EXPECT_NEAR(dial->amount, 1.5f, 1e-4);
    // Half a second past the last key, the field keeps the final value.
    run(1.0f);
    EXPECT_NEAR(dial->amount, 3.0f, 1e-4);
}

TEST_F(PlaybackTest, TheDefaultClipPlaysByItselfWhenEnabled) {
    engine::ClipLibrary::add(slideClip("Idle", 1, WrapMode::Loop));
    engine::GameObject* other = world.createObject("Other");
    // Inside the batch the component gets its clip name before endBatch(); afterwards it is
    // expected to play with no play() call and no tick.
    world.beginBatch();
    engine::GameObject* rig = world.createObject("AutoRig", &other->transform());
    auto* a = rig->addComponent<engine::Animation>();
    a->clip = "Idle";
    world.endBatch();
    EXPECT_TRUE(a->isPlaying("Idle"));

    // With the flag off, enabling the component again starts nothing, though play() without a name
    // still picks the default clip.
    a->playAutomatically = false;
    a->stop();
    a->setEnabled(false);
    a->setEnabled(true);
    EXPECT_FALSE(a->isPlaying());
    a->play();
    EXPECT_TRUE(a->isPlaying("Idle"));
}

TEST_F(PlaybackTest, UnknownClipIsLoggedAndNothingPlays) {
    engine::log::Capture capture;
    EXPECT_FALSE(animation->play("Nope"));
    EXPECT_FALSE(animation->crossFade("Nope"));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(capture.contains("no animation clip 'Nope'"));
}

}  // namespace
}  // namespace anim_test
