/*
 * Tests blending from one clip to another, first by direct cross-fades and then through an
 * animator that picks clips from boolean parameters. Most clips here hold a constant pose, so the
 * object's position tells which clip, or what mix of two, is in effect. A fade moves weight
 * between states as game time passes and stops the old state once it is done. The animator looks
 * up its table when a parameter is set and fades to the winning row's clip.
 */
#include "AnimTestKit.h"

#include "engine/anim/Animator.h"

namespace anim_test {
namespace {

using engine::WrapMode;

// A looping clip holding the object at x with a yaw of `yaw` degrees.
engine::AnimationClip holdClip(const std::string& name, float x, float yaw) {
    engine::AnimationClip c;
    c.name = name;
    c.wrapMode = WrapMode::Loop;
    engine::TransformTrack t;
    // The second key changes nothing in the pose but makes the clip one second long.
    t.position.keys = {{0, {x, 0, 0}}, {1, {x, 0, 0}}};
    t.rotation.keys = {{0, engine::math::fromEuler({0, yaw, 0})}};
    c.transforms.push_back(t);
    c.finish();
    return c;
}

class CrossFadeTest : public AnimationFixture {
protected:
    float yaw() const { return object->transform().localEulerAngles().y; }
};

TEST_F(CrossFadeTest, BlendsMidwayAndEndsOnTheTargetPose) {
    auto* from = animation->addClip(share(holdClip("From", 1, 0)));
    auto* to = animation->addClip(share(holdClip("To", 5, 90)));
    animation->play("From");
    world.tick(0.1f);
    ASSERT_TRUE(animation->crossFade("To", 0.4f));
    // Half of the 0.4 s fade gives equal weights: x = (1 + 5) / 2 = 3 and a yaw of 45.
    run(0.2f);
    EXPECT_NEAR(x(), 3.0f, 1e-3);
    EXPECT_NEAR(yaw(), 45.0f, 0.05f);
    EXPECT_TRUE(animation->isPlaying("From")) << "still fading out";
    // This takes the fade to 0.5 s, past its end, so the old state has been stopped and rewound.
    run(0.3f);
    EXPECT_NEAR(x(), 5.0f, 1e-5);
    EXPECT_NEAR(yaw(), 90.0f, 1e-3);
    EXPECT_FALSE(animation->isPlaying("From"));
    EXPECT_EQ(from->time(), 0.0f);
    EXPECT_EQ(to->weight, 1.0f);
}

TEST_F(CrossFadeTest, FadingBackToAFadingStateKeepsItsTime) {
    auto* a = animation->addClip(share(slideClip("A", 4, WrapMode::Loop)));
    animation->addClip(share(holdClip("B", 0, 0)));
    animation->play("A");
    run(1.0f);
    animation->crossFade("B", 1.0f);
    run(0.3f);
    animation->crossFade("A", 0.2f);
    run(0.3f);
    // A kept running throughout: 1.0 + 0.3 + 0.3 = 1.6 s, and 1.6 / 4 * 10 puts x at 4. A restart
    // by the second fade would have left it at 0.3.
    EXPECT_NEAR(a->time(), 1.6f, 1e-4);
    EXPECT_NEAR(x(), 4.0f, 1e-3);
    EXPECT_FALSE(animation->isPlaying("B"));
}

TEST_F(CrossFadeTest, FadeStallsAtTimeScaleZero) {
    animation->addClip(share(holdClip("From", 1, 0)));
    auto* to = animation->addClip(share(holdClip("To", 5, 0)));
    animation->play("From");
    animation->crossFade("To");
    run(0.1f);
    float w = to->weight;
    world.clock().setTimeScale(0);
    run(1.0f);
    // Compared exactly, since a fade on a stopped clock must not move at all.
    EXPECT_EQ(to->weight, w);
    EXPECT_TRUE(animation->isPlaying("From"));
}

class AnimatorTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        // Each clip holds its own x (1, 2 or 3), so the position names the clip. They are
        // half-second once clips, which lets a longer run show that the animator makes them loop.
        for (auto [name, x] : {std::pair{"Idle", 1.0f}, {"Walk", 2.0f}, {"Run", 3.0f}}) {
            engine::AnimationClip c = slideClip(name, 0.5f, WrapMode::Once, x, x);
            animation->addClip(share(c));
        }
        animator = object->addComponent<engine::Animator>();
        // Each row gives a parameter, the clip it plays and a priority, where the larger number
        // wins. Attacking shares the Walk clip and its priority.
        animator->table = {
            {"Idle", "Idle", 0}, {"Walk", "Walk", 1}, {"Run", "Run", 2}, {"Attacking", "Walk", 1}};
        animator->fadeLength = 0.2f;
    }
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, HighestPriorityTrueParameterPicksALoopingClip) {
    animator->setBool("Idle", true);
    run(0.3f);
    EXPECT_EQ(animator->currentClip(), "Idle");
    EXPECT_NEAR(x(), 1.0f, 1e-5);

    animator->setBool("Walk", true);
    animator->setBool("Run", true);
    EXPECT_TRUE(animator->getBool("Run"));
    EXPECT_FALSE(animator->getBool("Attacking"));
    // Half of the 0.2 s fade, so x lies strictly between the two poses.
    run(0.1f);
    EXPECT_GT(x(), 1.0f);
    EXPECT_LT(x(), 3.0f) << "cross-fading";
    run(2.0f);
    EXPECT_EQ(animator->currentClip(), "Run");
    EXPECT_NEAR(x(), 3.0f, 1e-5);
    EXPECT_TRUE(animation->isPlaying("Run")) << "loops although the clip says once";
    EXPECT_FALSE(animation->isPlaying("Idle"));

    // Walk and Idle are still true, so the choice falls to Walk as the higher of the two.
    animator->setBool("Run", false);
    run(1.0f);
    EXPECT_EQ(animator->currentClip(), "Walk");
    EXPECT_NEAR(x(), 2.0f, 1e-5);

    animator->setBool("Idle", false);
    animator->setBool("Walk", false);
    run(1.0f);
    EXPECT_EQ(animator->currentClip(), "Walk") << "nothing true: the current clip carries on";
    EXPECT_TRUE(animation->isPlaying("Walk"));
}

TEST_F(AnimatorTest, EqualPrioritiesGoToTheFirstRow) {
    animator->setBool("Attacking", true);
    animator->setBool("Walk", true);
    EXPECT_EQ(animator->currentClip(), "Walk");
    animator->table = {{"Attacking", "Run", 1}, {"Walk", "Walk", 1}};
    // This call makes the animator choose again, now from the new table, where Attacking leads to
    // Run. The result can be read without a tick.
    animator->setBool("Walk", false);
    EXPECT_EQ(animator->currentClip(), "Run");
}

}  // namespace
}  // namespace anim_test
