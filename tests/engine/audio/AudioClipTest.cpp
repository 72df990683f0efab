/*
 * Checks how sounds become clips and how clips reach voices. Test tones are written with
 * libsndfile into a temporary data folder, loaded by name through the sound library, and either
 * compared by layout or played on a loopback device whose output level is measured. Other tests
 * cover names that point outside the sounds folder, files that cannot be decoded, and clips made
 * from samples in memory. A clip is shared between the library, the voices and the tests, and may
 * drop its samples and decode them again later.
 */
#include "LoopbackAudio.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <ostream>

namespace audio_test {
namespace {

using engine::AudioClip;
using engine::SoundLibrary;
using testing_support::TempDir;

// Writes a tone with libsndfile; the format follows the extension.
void writeSound(const std::filesystem::path& file, int channels, int rate, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format =
        file.extension() == ".ogg" ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    // In a helper this returns only from the helper; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    // A frame is one sample for each channel: 0.5 seconds at 48000 make 24000 frames, which in
    // stereo are 48000 floats.
    auto frames = static_cast<sf_count_t>(std::lround(seconds * rate));
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The integer division gives the samples of one frame the same value, so both channels
        // carry the same tone. A step of 0.05 radians a frame is about 351 Hz at 44100.
        samples[i] = static_cast<float>(0.3 * std::sin(static_cast<double>(i / channels) * 0.05));
    }
    EXPECT_EQ(sf_writef_float(sf, samples.data(), frames), frames);
    // Closing completes the file; it must happen before anything tries to load it.
    sf_close(sf);
}

struct FileCase {
    const char* file;
    int channels;
    int rate;
    double seconds;
};
// GoogleTest prints a parameter through this operator, so a failing case shows its file name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const FileCase& c) {
    return os << c.file;
}

class ClipFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(ClipFiles, DecodeWithTheirLengthChannelsAndRate) {
    const FileCase& c = GetParam();
    TempDir data;
    writeSound(data / "sounds" / c.file, c.channels, c.rate, c.seconds);
    // Only the last extension goes, and the folder stays: weapons/shot.ogg is asked for as
    // weapons/shot.
    std::string name = std::filesystem::path(c.file).replace_extension().string();

    SoundLibrary library(data.path());
    auto clip = library.load(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), c.seconds, 1e-3);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_EQ(library.load(name), clip) << "decoded once, then cached";
    EXPECT_NE(library.load(c.file), nullptr) << "the name may carry its extension";

    // Where nothing plays it, only the layout is read; the samples come whole when first asked for.
    SoundLibrary silent(data.path());
    silent.setSamplesWanted(false);
    auto described = silent.load(name);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->frames(), clip->frames());
    EXPECT_EQ(described->channels(), clip->channels());
    EXPECT_EQ(described->sampleRate(), clip->sampleRate());
    // Asking for the samples here makes the described clip decode them, and they must equal those
    // decoded at load.
    EXPECT_EQ(described->samples(), clip->samples());
}

INSTANTIATE_TEST_SUITE_P(Formats, ClipFiles,
                         ::testing::Values(FileCase{"tone.wav", 1, 44100, 0.75},
                                           FileCase{"pad.wav", 2, 48000, 0.5},
                                           FileCase{"weapons/shot.ogg", 1, 44100, 1.25},
                                           FileCase{"music.ogg", 2, 48000, 2.0}));

TEST(SoundLibraryNames, ThatWouldLeaveTheSoundsFolderAreRefused) {
    TempDir data;
    // The target is a valid sound outside the sounds folder, so a null result cannot be put down
    // to a missing or broken file.
    writeSound(data / "secret.wav", 1, 44100, 0.1);
    writeSound(data / "sounds" / "ok.wav", 1, 44100, 0.1);
    std::filesystem::create_symlink(data / "secret.wav", data / "sounds" / "link.wav");
    SoundLibrary library(data.path());
    // Climbing out directly, with an extension, through a subfolder, by absolute path, and by a
    // link that sits inside the folder but leads out of it.
    const std::string names[] = {"../secret", "../secret.wav", "sub/../../secret",
                                 (data / "secret.wav").string(), "link"};
    for (const std::string& name : names) {
        engine::log::Capture capture;
        EXPECT_EQ(library.load(name), nullptr) << name;
        EXPECT_TRUE(capture.contains("refused")) << name << ": " << capture.text();
    }
    // An ordinary name still loads, so the library is not simply refusing everything.
    EXPECT_NE(library.load("ok"), nullptr);
}

TEST(SoundLibraryNames, ABadOrMissingFileLogsOnceAndGivesNoClip) {
    TempDir data;
    data.write("sounds/bad.wav", "RIFF....this is not a wave file");
    // Decoding, and where no device wants samples, only reading the layout.
    for (bool samplesWanted : {true, false}) {
        SoundLibrary library(data.path());
        library.setSamplesWanted(samplesWanted);
        for (const char* name : {"bad", "missing"}) {
            engine::log::Capture capture;
            EXPECT_EQ(library.load(name), nullptr);
            // The second try must fail again without adding a line to the log.
            EXPECT_EQ(library.load(name), nullptr);
            std::string text = capture.text();
            EXPECT_NE(text.find(name), std::string::npos) << text;
            // First and last newline coincide, so the two loads left one line between them.
            EXPECT_EQ(text.find('\n'), text.rfind('\n')) << "one line: " << text;
        }
    }
}

TEST(SoundLibraryNames, AVoiceWithAnUnloadableClipStaysSilentAndQuiet) {
    TempDir data;
    data.write("sounds/bad.wav", "not audio");
    engine::World world;
    auto options = engine::AudioOptions::loopback(kRate);
    options.dataDir = data.str();
    auto& audio = engine::installAudio(world, options);
    auto* voice = world.createObject("voice")->addComponent<engine::AudioSource>();
    voice->setClip(engine::AudioClipRef("bad"));
    voice->play();
    // Both ways of starting a sound are tried, as a one-shot names its own clip instead of using
    // the voice's.
    voice->playOneShot(engine::AudioClipRef("bad"));
    world.tick(0.1f);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->clip().length(), 0.0);
    // Silence is measured on the rendered output too, not just taken from isPlaying.
    EXPECT_LT(rms(audio.renderLoopback(framesIn(0.1)), 0, 0.1).left, 1e-6);
}

// Without a device, and once a device holds its own copy, a clip lets its samples go; every device that
// plays it later must still hear all of it.
TEST(SoundLibraryNames, AFileClipSoundsTheSameOnEveryDeviceItIsPlayedOn) {
    TempDir data;
    writeSound(data / "sounds" / "tone.wav", 1, kRate, 0.5);
    // Declared outside the scopes below, so the clip outlives each world and its audio device.
    std::shared_ptr<const AudioClip> clip;
    {
        // Loaded first where no device wants its samples.
        engine::World world;
        auto options = engine::AudioOptions::nullOutput();
        options.dataDir = data.str();
        clip = engine::installAudio(world, options).clips().load("tone");
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length(), 0.5, 1e-3);
    }
    double heard[2] = {0, 0};
    // Each round builds a new world and device, while the clip stays the same object.
    for (double& level : heard) {
        engine::World world;
        auto options = engine::AudioOptions::loopback(kRate);
        options.dataDir = data.str();
        auto& audio = engine::installAudio(world, options);
        // Adding the clip itself makes the voice find this object by name, rather than a new one
        // read from the file.
        audio.clips().add(clip);
        auto* voice = world.createObject("voice")->addComponent<engine::AudioSource>();
        voice->setClip(engine::AudioClipRef("tone"));
        voice->play();
        level = rms(audio.renderLoopback(framesIn(0.2)), 0.05, 0.2).left;
    }
    // Proves there was sound at all; otherwise two silent devices would agree just as well.
    EXPECT_GT(heard[0], 0.1);
    EXPECT_NEAR(heard[1], heard[0], 1e-4);
    EXPECT_EQ(clip->samples().size(), clip->frames()) << "decoded again from its file, whole";
}

TEST(ClipsInMemory, KeepTheirLayoutOrAreRefused) {
    // 96000 samples over 2 channels are 48000 frames, which at a rate of 48000 last exactly 1
    // second.
    auto stereo = AudioClip::fromSamples("pair", std::vector<float>(96000, 0.1f), 2, 48000);
    ASSERT_NE(stereo, nullptr);
    EXPECT_DOUBLE_EQ(stereo->length(), 1.0);
    EXPECT_EQ(stereo->frames(), 48000u);

    // In turn: 99 samples do not divide into stereo frames, zero channels, 100 samples do not
    // divide by 3, and a rate of zero, for which no length could be worked out.
    struct {
        std::size_t samples;
        int channels;
        int rate;
    } const bad[] = {{99, 2, 48000}, {100, 0, 48000}, {100, 3, 48000}, {100, 1, 0}};
    for (const auto& b : bad) {
        engine::log::Capture capture;
        EXPECT_EQ(AudioClip::fromSamples("bad", std::vector<float>(b.samples), b.channels, b.rate), nullptr);
        EXPECT_TRUE(capture.contains("bad")) << b.samples << " " << b.channels << " " << b.rate;
    }
}

TEST(ClipsInMemory, ReachVoicesByNameOnceAdded) {
    engine::World world;
    auto& audio = engine::installAudio(world, engine::AudioOptions::loopback(kRate));
    // No sound file of this name is written, so the voice can only get the clip from what is added
    // here.
    audio.clips().add(toneClip("synth/beep", 0.4));
    auto* voice = world.createObject("voice")->addComponent<engine::AudioSource>();
    voice->setClip(engine::AudioClipRef("synth/beep"));
    EXPECT_NEAR(voice->clip().length(), 0.4, 1e-9);
    voice->play();
    EXPECT_GT(rms(audio.renderLoopback(framesIn(0.1)), 0, 0.1).left, 0.1);
}

}  // namespace
}  // namespace audio_test
