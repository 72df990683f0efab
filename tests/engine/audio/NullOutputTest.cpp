/*
 * Covers worlds that make no sound: a named device that does not exist, no audio installed, and
 * the null output chosen on purpose. Voices must accept calls without playing on for ever, the
 * problem must be logged once and not on each call or frame, and the audio clock must report a
 * stall while world time goes on.
 */
#include "LoopbackAudio.h"

#include "engine/core/Log.h"

#include <string>

namespace audio_test {
namespace {

std::size_t countOf(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    // Searches on from one character after each match, so the count is of occurrences, not of
    // lines.
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

TEST(NullOutput, AMissingDeviceFallsBackWithOneLogLine) {
    // Set up before the world, so messages logged during installation are caught too.
    engine::log::Capture capture;
    engine::World world;
    engine::AudioOptions options;
    options.output = engine::AudioOutput::Device;
    options.deviceName = "Ridgeline Missing Device";
    auto& audio = engine::installAudio(world, options);
    auto* voice = world.createObject("voice")->addComponent<engine::AudioSource>();
    voice->setClip(toneClip("tone", 0.3));
    voice->play();
    // Five ticks make 0.5 s, longer than the 0.3 s clip, and give a repeated message five chances
    // to show up in the count.
    for (int i = 0; i < 5; ++i) world.tick(0.1f);

    EXPECT_EQ(audio.device().output(), engine::AudioOutput::None);
    EXPECT_EQ(countOf(capture.text(), "audio:"), 1u) << capture.text();
    EXPECT_NE(capture.text().find("Ridgeline Missing Device"), std::string::npos);
    EXPECT_FALSE(voice->isPlaying());
}

TEST(NullOutput, AVoiceInAWorldWithoutAudioSaysSoOnceAndStaysSilent) {
    engine::log::Capture capture;
    engine::World world;
    auto* voice = world.createObject("voice")->addComponent<engine::AudioSource>();
    voice->setClip(toneClip("tone", 0.3));
    voice->play();
    // A second call of another kind, which must not log the message again.
    voice->playOneShot(toneClip("shot", 0.3));
    world.tick(0.1f);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(countOf(capture.text(), "audio is not installed"), 1u) << capture.text();
}

TEST(NullOutput, TheAudioClockStallsWhileRealTimeGoesOn) {
    engine::World world;
    auto& audio = engine::installAudio(world, engine::AudioOptions::nullOutput());
    double start = world.clock().audioTime();
    for (int i = 0; i < 3; ++i) {
        world.tick(0.1f);
        // Compared with the value read at the start, so the test does not depend on where this
        // clock begins.
        EXPECT_EQ(world.clock().audioTime(), start);
        EXPECT_TRUE(audio.clockStalled());
    }
    // Three ticks add up to 0.3; the lower bound leaves room for float rounding.
    EXPECT_GT(world.clock().realTime(), 0.25);
}

TEST(NullOutput, AFrameOfNoTimeIsNotAStall) {
    engine::World world;
    auto& audio = engine::installAudio(world, engine::AudioOptions::nullOutput());
    // No time has passed, so an audio clock that did not move is right and must not count as
    // stalled, unlike after the 0.1 s ticks above.
    world.tick(0.0f);
    EXPECT_FALSE(audio.clockStalled());
}

}  // namespace
}  // namespace audio_test
