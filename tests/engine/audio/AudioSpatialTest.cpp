/*
 * Measures on which side and how loudly a voice is heard for its place, its blend between 2D and
 * 3D, and its distance range. The checks compare left with right, or one level with another, so
 * the output gain cancels out. When an object moves while its voice plays, a world tick comes
 * before the measurement to carry the new place to the mixer; settings written on the voice itself
 * are rendered without one.
 */
#include "LoopbackAudio.h"

#include "engine/core/Math.h"

#include <ostream>

namespace audio_test {
namespace {

using engine::Vec3;

struct SideCase {
    const char* label;
    float listenerYaw;
    float right;    // metres along the listener's right
    float forward;  // metres along the listener's forward
    // Only the sign matters to the test; 0 asks for equal channels.
    int side;       // -1 left, +1 right, 0 centred
};
std::ostream& operator<<(std::ostream& os, const SideCase& c) {
    return os << c.label;
}

class AudioSpatial : public LoopbackAudio, public ::testing::WithParamInterface<SideCase> {};

TEST_P(AudioSpatial, AVoiceSoundsOnTheSideItIsOn) {
    const SideCase& c = GetParam();
    // Away from the origin, so a voice placed by its absolute position instead of relative to the
    // listener would come out on the wrong side or too faint.
    listener->transform().setPosition({3, 1, -4});
    listener->transform().setEulerAngles({0, c.listenerYaw, 0});
    const auto& t = listener->transform();
    // The place is built from the listener's own axes, so "left" stays left whatever the yaw.
    auto* voice = addVoice("voice", toneClip("tone", 1.0),
                           t.position() + t.right() * c.right + t.forward() * c.forward, 1.0f);
    voice->play();
    Levels l = rms(render(0.2), kSettle, 0.2);

    // Without some sound the ratios below would compare two near-silent channels.
    ASSERT_GT(l.left + l.right, 0.05) << c.label;
    if (c.side < 0) {
        EXPECT_GT(l.left, 10 * l.right) << c.label;
    } else if (c.side > 0) {
        EXPECT_GT(l.right, 10 * l.left) << c.label;
    } else {
        EXPECT_NEAR(l.left, l.right, 0.05 * l.left) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, AudioSpatial,
                         ::testing::Values(SideCase{"2 m left", 0, -2, 0, -1},
                                           SideCase{"2 m right", 0, 2, 0, 1},
                                           SideCase{"2 m ahead", 0, 0, 2, 0},
                                           SideCase{"left of a listener turned right", 90, -2, 0, -1},
                                           SideCase{"right of a listener turned back-left", -135, 2, 0.5f, 1},
                                           SideCase{"behind, centred", 30, 0, -3, 0}));

TEST_F(LoopbackAudio, ThreeDLevelFallsLinearlyToSilenceAtMaxDistance) {
    auto* voice = addVoice("voice", toneClip("tone", 2.0), {0, 0, 1}, 1.0f);
    voice->setMinDistance(1);
    voice->setMaxDistance(10);
    voice->setLoop(true);
    voice->play();
    // Moves the voice, spends one tick and kSettle of output on the gain glide, and only then
    // measures. The sum of both channels is returned.
    auto levelAt = [&](float distance) {
        voice->transform().setPosition({0, 0, distance});
        tickAndRender(kSettle);
        Levels l = rms(render(0.1), 0, 0.1);
        return l.left + l.right;
    };
    // Level at the minimum distance, the reference for the fractions below.
    double full = levelAt(1);
    ASSERT_GT(full, 0.1);
    // The fade is 1 - (d - 1) / 9 between 1 and 10 m: 3.25 m gives 0.75 and 5.5 m gives 0.5.
    // Nearer than 1 m it stays at 1, and beyond 10 m at 0.
    struct {
        float distance;
        double fraction;
    } const cases[] = {{0.5f, 1.0}, {3.25f, 0.75}, {5.5f, 0.5}, {10, 0}, {25, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(levelAt(c.distance) / full, c.fraction, 0.02) << c.distance << " m";
}

TEST_F(LoopbackAudio, AHalfBlendIsHeardFromHalfTheDistance) {
    // Straight ahead, so both channels are alike and the left one is enough to compare. Half blend
    // puts the 4 m voice at an effective 2 m.
    auto* voice = addVoice("voice", toneClip("tone", 1.0), {0, 0, 4}, 0.5f);
    voice->play();
    Levels half = rms(render(0.2), kSettle, 0.2);
    voice->setSpatialBlend(1.0f);
    // This output is thrown away; it only lets the level glide to the full blend.
    render(kSettle);
    Levels full = rms(render(0.2), 0, 0.2);
    // Linear over 1..10 m: 8/9 at 2 m against 6/9 at 4 m.
    EXPECT_NEAR(half.left / full.left, 8.0 / 6.0, 0.03);
}

TEST_F(LoopbackAudio, TwoDVoiceIsCentredAndFullWhereverItIs) {
    auto* near = addVoice("near", toneClip("tone", 1.0), {0, 0, 0}, 0.0f);
    near->play();
    Levels atListener = rms(render(0.2), kSettle, 0.2);
    // Both voices play the same tone, so the near one must be silent before the far one is
    // measured.
    near->stop();

    // 40 m to the left would be silent or hard left if any of the position counted; at blend 0 it
    // must not.
    auto* far = addVoice("far", toneClip("tone", 1.0), {-40, 0, 0}, 0.0f);
    far->play();
    Levels farLeft = rms(render(0.2), kSettle, 0.2);

    ASSERT_GT(atListener.left, 0.05);
    EXPECT_NEAR(farLeft.left, farLeft.right, 0.02 * farLeft.left);
    EXPECT_NEAR(farLeft.left, atListener.left, 0.02 * atListener.left);
}

TEST_F(LoopbackAudio, PlacementFollowsTheObjectAndTheListenerEachFrame) {
    auto* voice = addVoice("voice", toneClip("tone", 2.0), {-2, 0, 0}, 1.0f);
    voice->play();
    Levels start = rms(tickAndRender(0.15), kSettle, 0.15);

    voice->transform().setPosition({2, 0, 0});
    Levels moved = rms(tickAndRender(0.15), kSettle, 0.15);

    // The voice stays at +2 on x, and turning the listener half round puts that on its left. This
    // shows that the listener's own turn is picked up as well as the voice's move.
    listener->transform().setEulerAngles({0, 180, 0});
    Levels turned = rms(tickAndRender(0.15), kSettle, 0.15);

    EXPECT_GT(start.left, 10 * start.right);
    EXPECT_GT(moved.right, 10 * moved.left);
    EXPECT_GT(turned.left, 10 * turned.right);
}

TEST_F(LoopbackAudio, OneShotsUseTheVoicesPlaceAndDistances) {
    auto* voice = addVoice("voice", nullptr, {-2, 0, 0}, 1.0f);
    // Changes the range from the default so that a one-shot ignoring the voice's distances would
    // give a different level.
    voice->setMaxDistance(3);
    voice->playOneShot(toneClip("shot", 0.5));
    Levels l = rms(render(0.2), kSettle, 0.2);

    // Same tone, place and blend as the one-shot, so only the distance range can make the levels
    // differ. The expected ratio is 0.5 / (8 / 9) = 0.5625.
    auto* reference = addVoice("reference", toneClip("tone", 0.5), {-2, 0, 0}, 1.0f);
    // The 0.5 s shot has played for only 0.2 s and would otherwise add to the reference.
    voice->stop();
    reference->play();
    Levels defaultRange = rms(render(0.2), kSettle, 0.2);

    EXPECT_GT(l.left, 10 * l.right);
    // Linear fade over 1..3 m leaves half at 2 m; the reference's 1..10 m range leaves 8/9.
    EXPECT_NEAR(l.left / defaultRange.left, 0.5 / (8.0 / 9.0), 0.03);
}

}  // namespace
}  // namespace audio_test
