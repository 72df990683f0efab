/*
 * Checks that audio components described in scene JSON come up working. A generated WAV goes into
 * a temporary data folder, audio is installed over the loopback device with that folder as
 * dataDir, and only then is the scene loaded, so the clip and the audio system exist by the time a
 * voice wakes. Loaded fields, calls by method name, the rendered stereo and a copied object are
 * then checked in turn.
 */
#include "LoopbackAudio.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneLoader.h"
#include "support/TempDir.h"

#include <sndfile.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace audio_test {
namespace {

void writeWav(const std::filesystem::path& file, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.channels = 1;
    info.samplerate = kRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(sf, nullptr);
    // The size fixes the clip length checked later: 1.0 s at kRate gives 48000 mono frames. The
    // sine advances 0.06 rad per sample, about 458 Hz, and peaks at 0.5.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(0.5 * std::sin(i * 0.06));
    sf_writef_float(sf, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(sf);
}

TEST(AudioInAScene, FieldsLoadAndAVoiceThatPlaysOnWakeSoundsFromItsPlace) {
    testing_support::TempDir data;
    writeWav(data / "sounds" / "birds.wav", 1.0);
    engine::World world;
    auto options = engine::AudioOptions::loopback(kRate);
    options.dataDir = data.str();
    auto& audio = engine::installAudio(world, options);

    auto scene = nlohmann::json::parse(R"({"objects": [
        {"name": "Main Camera", "components": [{"type": "AudioListener"}]},
        {"name": "Tree", "transform": {"position": [-3, 0, 0]},
         "components": [{"type": "AudioSource", "clip": "birds", "playOnAwake": true, "loop": true,
                         "volume": 0.5, "pitch": 1.5, "spatialBlend": 1, "minDistance": 2, "maxDistance": 20}]},
        {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "birds"}]}]})");
    auto result = engine::SceneLoader::load(world, scene, "forest.json");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.errors, 0);

    auto* tree = world.find("Tree")->getComponent<engine::AudioSource>();
    auto* quiet = world.find("Quiet")->getComponent<engine::AudioSource>();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isPlaying());
    EXPECT_FALSE(quiet->isPlaying()) << "play on wake is off unless asked for";
    EXPECT_EQ(tree->volume(), 0.5f);
    EXPECT_EQ(tree->minDistance(), 2.0f);
    EXPECT_EQ(tree->maxDistance(), 20.0f);
    EXPECT_NEAR(tree->clip().length(), 1.0, 1e-6);

    EXPECT_TRUE(quiet->callMethod("Play"));
    EXPECT_TRUE(quiet->isPlaying());
    // Stopped again before the render, so Tree is the only voice heard below.
    EXPECT_TRUE(quiet->callMethod("Stop"));
    EXPECT_FALSE(quiet->isPlaying());

    // Tree sits at x = -3 with spatialBlend 1, so the left channel must dominate. At pitch 1.5,
    // 0.2 s of output moves the clip on by 0.3 s.
    Levels l = rms(audio.renderLoopback(framesIn(0.2)), 0.0, 0.2);
    EXPECT_GT(l.left, 10 * l.right);
    EXPECT_NEAR(tree->time(), 0.3, 0.002);

    // Made from the loaded object and not from JSON, so it shows that instantiate carries over the
    // clip and the spatial settings.
    auto* copy = world.instantiate(tree->gameObject())->getComponent<engine::AudioSource>();
    EXPECT_TRUE(copy->isPlaying()) << "a copy plays on wake too";
    EXPECT_EQ(copy->clip().name(), "birds");
    EXPECT_EQ(copy->spatialBlend(), 1.0f);
}

}  // namespace
}  // namespace audio_test
