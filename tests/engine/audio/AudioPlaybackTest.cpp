/*
 * Drives voices through their playback controls and judges the result from the samples that come
 * out as well as from isPlaying() and time(). A test adds a voice, calls a control, then calls
 * render(), which advances the mixer and returns just that stretch, so window times count from the
 * start of that render and not from the start of the sound. Where an exact level matters, it is
 * compared with one measured earlier in the same test, so no output gain is built into the
 * numbers. Windows after a sudden change begin at kSettle to skip the gain glide.
 */
#include "LoopbackAudio.h"

#include "engine/audio/AudioListener.h"

#include <ostream>

namespace audio_test {
namespace {

using engine::AudioClipRef;
using engine::AudioSource;

// The ramp clip's value at a position, scaled by what the output gives a centred voice.
double rampAt(double seconds, double length) {
    // Must keep the same formula as rampClip, or the position checks below compare against the
    // wrong curve.
    return 0.1 + 0.8 * seconds / length;
}

TEST_F(LoopbackAudio, PauseThenResumeContinuesFromThePausedPosition) {
    auto* voice = addVoice("voice", rampClip("ramp", 1.0));
    voice->play();
    auto before = render(0.3);
    // A linear ramp averages to its value at the middle of the window, so 0.28 to 0.3 s is
    // compared with 0.29 s, where the ramp is 0.332. Dividing by it leaves the output gain alone.
    double gain = meanLevel(before, 0.28, 0.3) / rampAt(0.29, 1.0);
    ASSERT_GT(gain, 0.1);

    voice->pause();
    // Time passes for the mixer while the voice is paused, so a position that kept moving would
    // read 0.5 here instead of 0.3.
    auto paused = render(0.2);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_NEAR(voice->time(), 0.3, 0.002);
    EXPECT_LT(rms(paused, kSettle, 0.2).left, 1e-4);

    voice->unPause();
    // The window checked below is centred on 0.055 s of this render. With 0.3 s played before the
    // pause that is 0.355 s into the clip, where the ramp is 0.384.
    auto after = render(0.1);
    EXPECT_TRUE(voice->isPlaying());
    // Carries on where it stopped, not from the start, where the level would be 0.1 × gain.
    EXPECT_NEAR(meanLevel(after, 0.05, 0.06), gain * rampAt(0.355, 1.0), 0.02 * gain);
    EXPECT_NEAR(voice->time(), 0.4, 0.002);
}

// One way for a voice to be neither playing nor paused when resume() is called.
struct SilenceCase {
    const char* label;
    bool stopFirst;
    double playFor;  // seconds rendered before the resume
};
// GoogleTest prints the parameter through this operator, so a failing case shows its label.
std::ostream& operator<<(std::ostream& os, const SilenceCase& c) {
    return os << c.label;
}

// The fixture already derives from ::testing::Test, so the parameter support comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ResumeStaysSilent : public LoopbackAudio, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(ResumeStaysSilent, WhenTheVoiceIsNotPaused) {
    const SilenceCase& c = GetParam();
    auto* voice = addVoice("voice", toneClip("tone", 0.5));
    // Zero means play() is not called at all, which gives the "never played" case.
    if (c.playFor > 0) {
        voice->play();
        render(c.playFor);
    }
    if (c.stopFirst) voice->stop();
    voice->resume();
    auto out = render(0.3);
    EXPECT_FALSE(voice->isPlaying()) << c.label;
    EXPECT_LT(rms(out, kSettle, 0.3).left, 1e-4) << c.label;
}

// The clip lasts 0.5 s, so 0.1 s leaves the voice in the middle of it and 0.6 s runs past its end.
INSTANTIATE_TEST_SUITE_P(Cases, ResumeStaysSilent,
                         ::testing::Values(SilenceCase{"stopped while playing", true, 0.1},
                                           SilenceCase{"played to the end", false, 0.6},
                                           SilenceCase{"never played", false, 0.0}));

TEST_F(LoopbackAudio, PlayRestartsFromTheStartWithOneSound) {
    // The restart has to work both from a playing voice and from a paused one.
    for (bool pauseFirst : {false, true}) {
        auto* voice = addVoice("voice", rampClip("ramp", 1.0));
        voice->play();
        auto first = render(0.4);
        double gain = meanLevel(first, 0.0, 0.01) / rampAt(0.005, 1.0);
        if (pauseFirst) voice->pause();

        voice->play();
        // The window is centred 0.055 s after the restart, where the ramp is 0.144. A voice that
        // had carried on from 0.4 s would be at 0.455 s, where it is 0.464.
        auto again = render(0.1);
        // A second sound or a missed restart would both show at about 0.42 × gain or more.
        EXPECT_NEAR(meanLevel(again, 0.05, 0.06), gain * rampAt(0.055, 1.0), 0.02 * gain) << pauseFirst;
        EXPECT_NEAR(voice->time(), 0.1, 0.002) << pauseFirst;
        // The voice stays in the world, so without this its ramp would sound on into the second
        // pass and raise the levels measured there.
        voice->stop();
    }
}

TEST_F(LoopbackAudio, OneShotsOverlapAtTheirVolumeAndEnd) {
    // No clip is needed, as each one-shot brings its own.
    auto* voice = addVoice("voice", nullptr);
    auto blip = constantClip("blip", 0.05f, 0.3);
    voice->playOneShot(blip);
    double single = meanLevel(render(0.1), kSettle, 0.1);
    ASSERT_GT(single, 0.01);

    // The first blip is only 0.1 s into its 0.3 s, so both sound together: one at full volume and
    // one at half make 1.5 times the single level.
    voice->playOneShot(blip, 0.5f);
    EXPECT_NEAR(meanLevel(render(0.1), kSettle, 0.1), 1.5 * single, 0.02 * single);
    EXPECT_TRUE(voice->isPlaying());

    // The second blip began at 0.1 s and ends at 0.4 s. This render starts at 0.2 s, so silence is
    // due from 0.2 s into it.
    auto tail = render(0.4);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_LT(rms(tail, 0.2, 0.4).left, 1e-5);
}

TEST_F(LoopbackAudio, OneShotsBeyondTheLimitTakeOverTheOldest) {
    auto* voice = addVoice("voice", nullptr);
    auto quiet = constantClip("quiet", 0.01f, 1.0);
    voice->playOneShot(constantClip("short", 0.01f, 0.05));
    // Starts at 1 because the short clip already holds one place; after the loop the limit is
    // exactly reached.
    for (std::size_t i = 1; i < AudioSource::kMaxOneShots; ++i) voice->playOneShot(quiet);
    render(0.1);
    // The short one has ended, so the loud one takes its place; the next then replaces the oldest
    // quiet one, and the loud one must still be heard.
    voice->playOneShot(constantClip("loud", 0.1f, 1.0));
    voice->playOneShot(quiet);
    double level = meanLevel(render(0.1), kSettle, 0.1);
    // The 7 holds only while kMaxOneShots is 8. The loud clip has ten times the quiet value, so
    // the sum is 17 quiet levels. Had the loud one been replaced, 8 quiet ones would give 8/17 of
    // the true level here and the comparison at the end would fail.
    double quietLevel = level / (7 + 10);  // 7 quiet and one loud (10 quiet)
    EXPECT_GT(quietLevel, 0.001);

    // Ends the one-shots too, so the next one sounds alone and gives an independent measure of one
    // quiet level.
    voice->stop();
    voice->playOneShot(quiet);
    EXPECT_NEAR(meanLevel(render(0.1), kSettle, 0.1), quietLevel, 0.03 * quietLevel);
}

TEST_F(LoopbackAudio, VolumeAndPitchWritesReachThePlayingSoundAtOnce) {
    auto* voice = addVoice("voice", constantClip("hum", 0.1f, 2.0));
    // A one-shot of the same value plays beside the clip, so the volume must reach both: if only
    // one of them followed, the level would drop to 0.75 of full, not 0.5.
    voice->playOneShot(constantClip("blip", 0.1f, 2.0));
    voice->play();
    double full = meanLevel(render(0.1), kSettle, 0.1);

    voice->setVolume(0.5f);
    EXPECT_NEAR(meanLevel(render(0.1), kSettle, 0.1), 0.5 * full, 0.02 * full);

    voice->setMute(true);
    EXPECT_LT(rms(render(0.1), kSettle, 0.1).left, 1e-5);
    voice->setMute(false);

    double t0 = voice->time();
    // At double pitch, 0.1 s of output uses up 0.2 s of the clip.
    voice->setPitch(2.0f);
    render(0.1);
    EXPECT_NEAR(voice->time() - t0, 0.2, 0.002);
}

TEST_F(LoopbackAudio, ChangingTheClipStopsWhatTheVoicePlays) {
    auto hum = toneClip("hum", 2.0);
    struct {
        const char* label;
        AudioClipRef next;
        bool keepsPlaying;
    } const cases[] = {
        {"same clip", hum, true}, {"other clip", toneClip("other", 2.0), false}, {"cleared", {}, false}};
    // Setting the clip that is already set must not interrupt it, while another clip or an empty
    // reference must stop the voice.
    for (const auto& c : cases) {
        auto* voice = addVoice(c.label, hum);
        voice->play();
        render(0.1);
        voice->setClip(c.next);
        auto out = render(0.2);
        EXPECT_EQ(voice->isPlaying(), c.keepsPlaying) << c.label;
        EXPECT_EQ(rms(out, kSettle, 0.2).left > 0.01, c.keepsPlaying) << c.label;
        // In the "same clip" case the voice is still playing, and its 2 s tone would make the next
        // cases look audible.
        voice->stop();
    }
}

TEST_F(LoopbackAudio, ALoopingVoiceWrapsAround) {
    auto* voice = addVoice("voice", toneClip("tone", 0.1));
    voice->setLoop(true);
    voice->play();
    // 0.35 s of a 0.1 s clip is three full rounds and 0.05 s of the fourth, which is the position
    // expected below.
    auto out = render(0.35);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_NEAR(voice->time(), 0.05, 0.002);
    EXPECT_GT(rms(out, 0.3, 0.35).left, 0.1);
}

TEST_F(LoopbackAudio, MasterVolumeAndMuteScaleEverything) {
    auto* voice = addVoice("voice", constantClip("hum", 0.1f, 2.0));
    voice->play();
    double full = meanLevel(render(0.1), kSettle, 0.1);

    engine::AudioListener::setMasterVolume(0.25f);
    EXPECT_NEAR(meanLevel(render(0.1), kSettle, 0.1), 0.25 * full, 0.02 * full);

    engine::AudioListener::setMuted(true);
    EXPECT_LT(rms(render(0.1), kSettle, 0.1).left, 1e-5);
    EXPECT_TRUE(voice->isPlaying());

    // Unmuting must bring back the 0.25 set before, not full volume.
    engine::AudioListener::setMuted(false);
    EXPECT_NEAR(meanLevel(render(0.1), kSettle, 0.1), 0.25 * full, 0.02 * full);
}

// One voice plays its clip and the other a one-shot, so the final silence needs both kinds of
// sound to be cut off.
TEST_F(LoopbackAudio, DisablingOrDestroyingTheVoiceSilencesIt) {
    auto* disabled = addVoice("disabled", toneClip("tone", 2.0));
    auto* destroyed = addVoice("destroyed", toneClip("tone", 2.0));
    disabled->play();
    destroyed->playOneShot(toneClip("shot", 2.0));
    render(0.1);

    disabled->setEnabled(false);
    // The tick follows before anything is measured, and the destroyed pointer is not used again
    // after it.
    world.destroy(&destroyed->gameObject());
    world.tick(0.1f);
    EXPECT_FALSE(disabled->isPlaying());
    EXPECT_LT(rms(render(0.2), kSettle, 0.2).left, 1e-4);
}

}  // namespace
}  // namespace audio_test
