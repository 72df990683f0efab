/*
 * Checks how one voice plays, pauses, ends and starts on schedule, running every test once per
 * output kind. The fixture installs audio in a fresh world and gives a single source a one-second
 * tone. Tests change the voice and then call pass(), which ticks the world and, for loopback, also
 * renders the same span, so game time and heard time advance together.
 */
#include "LoopbackAudio.h"

#include "engine/audio/AudioListener.h"

namespace audio_test {
namespace {

using engine::AudioOutput;

// The same voice rules hold whether OpenAL mixes (loopback) or null output keeps the time.
class VoiceStates : public ::testing::TestWithParam<AudioOutput> {
protected:
    VoiceStates()
        : audio(engine::installAudio(world, GetParam() == AudioOutput::Loopback
                                                ? engine::AudioOptions::loopback(kRate)
                                                : engine::AudioOptions::nullOutput())) {
        voice = world.createObject("voice")->addComponent<engine::AudioSource>();
        voice->setClip(toneClip("tone", 1.0));
    }

    // A frame of `seconds`, heard through whichever output is in use.
    void pass(double seconds) {
        world.tick(static_cast<float>(seconds));
        // A loopback device mixes only when frames are pulled from it, so without this call the
        // voice would stand still.
        if (GetParam() == AudioOutput::Loopback) audio.renderLoopback(framesIn(seconds));
    }

    // Must stay declared before `audio`: members initialize in declaration order, and installAudio
    // needs a finished world.
    engine::World world;
    engine::AudioSystem& audio;
    engine::AudioSource* voice = nullptr;
};

TEST_P(VoiceStates, PlayPauseResumeStopKeepTheirMeaning) {
    EXPECT_EQ(audio.device().output(), GetParam());
    voice->play();
    pass(0.2);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_NEAR(voice->time(), 0.2, 0.002);

    voice->pause();
    pass(0.3);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_NEAR(voice->time(), 0.2, 0.002);

    voice->unPause();
    pass(0.1);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_NEAR(voice->time(), 0.3, 0.002);

    // stop() rewinds to 0 and leaves nothing to resume, so the unPause() after it has no effect.
    voice->stop();
    voice->unPause();
    pass(0.1);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->time(), 0.0);

    voice->play();
    pass(0.1);
    // Playing a voice that already plays restarts it: the time reads 0.1 after this pass, not 0.2.
    voice->play();
    pass(0.1);
    EXPECT_NEAR(voice->time(), 0.1, 0.002);
}

TEST_P(VoiceStates, IsPlayingLastsExactlyTheClipLengthOverPitch) {
    struct {
        float pitch;
        bool loop;
        double playingUntil;  // seconds of playing; negative: never ends
    } const cases[] = {{1.0f, false, 1.0}, {2.0f, false, 0.5}, {0.5f, false, 2.0}, {0.0f, false, -1.0}, {1.0f, true, -1.0}};
    for (const auto& c : cases) {
        voice->setPitch(c.pitch);
        voice->setLoop(c.loop);
        voice->play();
        double ended = -1.0;
        // Thirty frames cover 3.0 seconds, past the longest finite case (1.0 / 0.5 = 2.0); a voice
        // still playing then counts as endless.
        for (int frame = 1; frame <= 30 && ended < 0; ++frame) {
            pass(0.1);
            if (!voice->isPlaying()) ended = frame * 0.1;
        }
        // It ends on the first frame at or after its length.
        if (c.playingUntil < 0) {
            EXPECT_LT(ended, 0) << "pitch " << c.pitch;
        } else {
            // Accepts the length itself up to one frame more: for pitch 2, anything from 0.499 to
            // 0.601.
            EXPECT_NEAR(ended, c.playingUntil + 0.05, 0.051) << "pitch " << c.pitch;
        }
        voice->stop();
    }
}

TEST_P(VoiceStates, TimeScaleDoesNotSlowAVoice) {
    world.clock().setTimeScale(0.25f);
    voice->play();
    pass(0.4);
    EXPECT_NEAR(voice->time(), 0.4, 0.002);
}

TEST_P(VoiceStates, AScheduledVoiceStartsAfterItsLead) {
    voice->playScheduled(world.clock().audioTime() + 0.3);
    pass(0.2);
    EXPECT_TRUE(voice->isPlaying());
    // While it waits for its start the voice already counts as playing, but its time stays exactly
    // 0; 0.4 passed minus the 0.3 lead then gives 0.1.
    EXPECT_EQ(voice->time(), 0.0);
    pass(0.2);
    EXPECT_NEAR(voice->time(), 0.1, 0.002);
}

INSTANTIATE_TEST_SUITE_P(Outputs, VoiceStates, ::testing::Values(AudioOutput::Loopback, AudioOutput::None),
                         [](const auto& info) {
                             return info.param == AudioOutput::Loopback ? "Loopback" : "Null";
                         });

}  // namespace
}  // namespace audio_test
