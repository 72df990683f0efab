/*
 * Checks when scheduled sounds begin and what moves the audio clock they are scheduled on. With a
 * loopback device the clock advances by the frames rendered, so the tests move it with render()
 * and know its value exactly; a world tick alone leaves it where it was. The last test turns on
 * loopbackFollowsClock, and there the ticks drive both mixer and clock.
 */
#include "LoopbackAudio.h"

#include <ostream>

namespace audio_test {
namespace {

struct ScheduleCase {
    const char* label;
    double at;        // audio-clock time asked for; the clock is at 0.1 when it is asked
    double expected;  // audio-clock time the sound should begin
};
std::ostream& operator<<(std::ostream& os, const ScheduleCase& c) {
    return os << c.label;
}

class ScheduledStart : public LoopbackAudio, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(ScheduledStart, BeginsWithinOneMixingBlockOfItsTime) {
    const ScheduleCase& c = GetParam();
    auto* voice = addVoice("voice", constantClip("hum", 0.2f, 1.0));
    // Moves the clock off zero so that one case can ask for a time already past.
    render(0.1);
    ASSERT_DOUBLE_EQ(world.clock().audioTime(), 0.1);

    voice->playScheduled(c.at);
    EXPECT_TRUE(voice->isPlaying()) << c.label;
    std::vector<float> out;
    // Several renders, so a start may fall inside any of them.
    for (int i = 0; i < 4; ++i) {
        auto part = render(0.1);
        out.insert(out.end(), part.begin(), part.end());
    }
    // A start is only exact to one mixing block, so the block's length in seconds is the
    // tolerance.
    double block = static_cast<double>(audio.device().blockFrames()) / kRate;
    // The collected output begins at clock time 0.1, so a start at 0.1373 shows as an onset of
    // 0.0373. If nothing sounds, onset() gives -1 and the check fails.
    EXPECT_NEAR(0.1 + onset(out), c.expected, block) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Times, ScheduledStart,
                         ::testing::Values(ScheduleCase{"inside the next render", 0.1373, 0.1373},
                                           ScheduleCase{"two renders ahead", 0.3021, 0.3021},
                                           ScheduleCase{"on a render boundary", 0.2, 0.2},
                                           ScheduleCase{"already past", 0.04, 0.1}));

TEST_F(LoopbackAudio, AScheduledVoiceWaitsSilentlyAndCanBeHeldOrCancelled) {
    auto* voice = addVoice("voice", constantClip("hum", 0.2f, 1.0));
    voice->playScheduled(0.2);
    auto waiting = render(0.15);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(voice->time(), 0.0);
    EXPECT_LT(rms(waiting, 0, 0.15).left, 1e-6);

    // Held past its time, it starts from the beginning when resumed.
    voice->pause();
    // Takes the clock from 0.15 to 0.25, past the start at 0.2, while the voice is held. Had it
    // kept to that time, it would read 0.15 and not 0.1 after the next render.
    render(0.1);
    EXPECT_FALSE(voice->isPlaying());
    voice->unPause();
    render(0.1);
    EXPECT_NEAR(voice->time(), 0.1, 0.002);

    // The start lies 0.05 s ahead, inside the 0.2 s rendered below, so a cancel that failed would
    // be heard.
    voice->playScheduled(world.clock().audioTime() + 0.05);
    voice->stop();
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_LT(rms(render(0.2), kSettle, 0.2).left, 1e-4);
}

TEST_F(LoopbackAudio, TheAudioClockCountsRenderedFramesAndStallsWithoutThem) {
    EXPECT_EQ(world.clock().audioTime(), 0.0);
    audio.renderLoopback(4800);
    EXPECT_DOUBLE_EQ(world.clock().audioTime(), 0.1);

    // New frames were rendered before this tick, so it is no stall. The second tick has had none
    // since the one before it, so it is.
    world.tick(0.02f);
    EXPECT_FALSE(audio.clockStalled());
    world.tick(0.02f);
    EXPECT_TRUE(audio.clockStalled());
    EXPECT_DOUBLE_EQ(world.clock().audioTime(), 0.1);

    audio.renderLoopback(480);
    world.tick(0.02f);
    EXPECT_FALSE(audio.clockStalled());
    EXPECT_DOUBLE_EQ(world.clock().audioTime(), 0.11);
}

TEST(LoopbackFollowingTheClock, ASteppedWorldDrivesTheMixerAndTheClock) {
    engine::World world;
    auto options = engine::AudioOptions::loopback(44100);
    options.loopbackFollowsClock = true;
    auto& audio = engine::installAudio(world, options);
    auto* voice = world.createObject("voice")->addComponent<engine::AudioSource>();
    // The clip is made at the device's rate here, as the default kRate does not match this world.
    voice->setClip(toneClip("tone", 0.5, 44100));
    voice->playScheduled(0.15);

    // Three ticks bring the clock to 0.3, so a voice due at 0.15 has played for 0.15 s.
    for (int i = 0; i < 3; ++i) world.tick(0.1f);
    EXPECT_NEAR(world.clock().audioTime(), 0.3, 1.0 / 44100);
    EXPECT_FALSE(audio.clockStalled());
    EXPECT_NEAR(voice->time(), 0.15, 0.002);

    // The clock reaches 0.7, past the end of the sound at 0.15 + 0.5 = 0.65.
    for (int i = 0; i < 4; ++i) world.tick(0.1f);
    EXPECT_FALSE(voice->isPlaying());
}

}  // namespace
}  // namespace audio_test
