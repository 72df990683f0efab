/*
 * Runs voices on an opened output device instead of a loopback render. No samples can be read back
 * here, so the tests look only at the device's properties and the state of the voices. Since the
 * mixer keeps its own time, clip lengths and start times are chosen far longer than a test can
 * take.
 */
#include "LoopbackAudio.h"

#include <cstdlib>
#include <string_view>

namespace audio_test {
namespace {

// The suite runs with ALSOFT_DRIVERS=null: Auto then gets OpenAL's null driver, a real device
// whose mixer runs on its own thread in real time.
class NullDriverDevice : public ::testing::Test {
protected:
    void SetUp() override {
        const char* drivers = std::getenv("ALSOFT_DRIVERS");
        // A skip in SetUp keeps the test body from running. The null check comes first because a
        // string_view must not be built from a null pointer.
        if (!drivers || std::string_view(drivers) != "null") GTEST_SKIP() << "needs ALSOFT_DRIVERS=null";
    }
};

TEST_F(NullDriverDevice, AutoOpensItAndVoicesPlayOnIt) {
    engine::World world;
    auto& audio = engine::installAudio(world);
    ASSERT_EQ(audio.device().output(), engine::AudioOutput::Device);
    EXPECT_GT(audio.device().sampleRate(), 0);
    EXPECT_GT(audio.device().blockFrames(), 0);

    auto* voice = world.createObject("voice")->addComponent<engine::AudioSource>();
    // At 30 s the clip cannot run out before the check, however slow the machine.
    voice->setClip(toneClip("long", 30.0));
    voice->play();
    world.tick(0.02f);
    EXPECT_TRUE(voice->isPlaying());
}

TEST_F(NullDriverDevice, ScheduledStartsWaitForTheDeviceClock) {
    engine::World world;
    auto& audio = engine::installAudio(world);
    ASSERT_EQ(audio.device().output(), engine::AudioOutput::Device);
    auto* later = world.createObject("later")->addComponent<engine::AudioSource>();
    later->setClip(toneClip("tone", 30.0));

    // Ten minutes ahead, so the device clock cannot reach the start during the test.
    later->playScheduled(world.clock().audioTime() + 600.0);
    world.tick(0.02f);
    EXPECT_TRUE(later->isPlaying());
    EXPECT_EQ(later->time(), 0.0);
    later->stop();
    EXPECT_FALSE(later->isPlaying());
}

}  // namespace
}  // namespace audio_test
