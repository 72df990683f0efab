// Cost of one frame of audio upkeep with 32 moving 3D voices: the AudioSystem's lateUpdate, which
// places every voice relative to the listener. Loopback output keeps the figure free of a mixer thread.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

#include "support/Summary.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// The set-up loop, the move loop and the item count share this number, so changing it keeps them
// in step.
constexpr int kVoices = 32;

std::shared_ptr<const engine::AudioClip> loopClip() {
    std::vector<float> samples(48000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * std::sin(static_cast<float>(i) * 0.05f);
    return engine::AudioClip::fromSamples("hum", std::move(samples), 1, 48000);
}

void BM_AudioUpdate32Voices(benchmark::State& state) {
    engine::World world;
    auto& audio = engine::installAudio(world, engine::AudioOptions::loopback());
    world.createObject("Main Camera")->addComponent<engine::AudioListener>();
    auto clip = loopClip();
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < kVoices; ++i) {
        auto* go = world.createObject("voice");
        auto* voice = go->addComponent<engine::AudioSource>();
        voice->setClip(clip);
        voice->setLoop(true);
        voice->setSpatialBlend(1.0f);
        voice->play();
        movers.push_back(&go->transform());
    }
    float t = 0.0f;
    // The moves are timed along with lateUpdate, so the figure covers both. Each voice circles the
    // origin at radius 5, one radian behind the next; after 60 iterations t is about 1, so each
    // has turned about one radian.
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        for (int i = 0; i < kVoices; ++i) {
            float a = t + static_cast<float>(i);
            movers[static_cast<std::size_t>(i)]->setPosition({5.0f * std::cos(a), 0.5f, 5.0f * std::sin(a)});
        }
        audio.lateUpdate(world);
    }
    // The item rate counts voices, while the time per iteration stays that of a whole frame of 32.
    state.SetItemsProcessed(state.iterations() * kVoices);
}
BENCHMARK(BM_AudioUpdate32Voices)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::runAll(argc, argv);
    bench::summary("audio_update_32_voices", r.meanTime("BM_AudioUpdate32Voices"), "us");
    return 0;
}
