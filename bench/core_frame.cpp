// Scene load and empty frame costs of the engine core.
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

// Measures how long the engine core takes to load a generated scene and to tick worlds whose
// components do next to nothing. Scenes are built as JSON and go through the scene loader, while
// the frame benchmarks add their components directly to objects. Two of the benchmarks run at a
// small and a large size, and main divides their mean times by the item count, so cost that grows
// faster than the size shows as a higher figure per item.
struct Idle : engine::Component {
    int ticks = 0;
    float speed = 1;
    void update() override { ++ticks; }
    static void reflect(engine::Reflection<Idle>& r) {
        r.field("ticks", &Idle::ticks).field("speed", &Idle::speed);
    }
};

// Builds groups of one parent and three children, each with one BenchIdle component, so 2000
// objects come from 500 groups. The division drops a remainder: pass a multiple of 4 to get
// exactly the count asked for.
nlohmann::json sceneOf(int objects) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < objects / 4; ++i) {
        nlohmann::json children = nlohmann::json::array();
        for (int c = 0; c < 3; ++c) {
            children.push_back({{"name", "Part" + std::to_string(c)},
                                {"transform", {{"position", {c, 1, 0}}}},
                                {"components", {{{"type", "BenchIdle"}, {"speed", 2.5}}}}});
        }
        list.push_back({{"name", "Group" + std::to_string(i)},
                        {"id", "g" + std::to_string(i)},
                        {"layer", i % 32},
                        {"transform", {{"position", {i, 0, 0}}, {"rotation", {0, i % 360, 0}}}},
                        {"components", {{{"type", "BenchIdle"}}}},
                        {"children", children}});
    }
    return {{"objects", list}};
}

void BM_SceneLoad2000Objects(benchmark::State& state) {
    // The scene text names its components "BenchIdle", so the type is registered under that name
    // before the first load.
    engine::TypeRegistry::instance().add<Idle>("BenchIdle");
    nlohmann::json doc = sceneOf(2000);
    std::string text = doc.dump();
    for (auto _ : state) {
        // A new world for each iteration means its construction and destruction are timed along
        // with parsing and loading; only generating the text stays outside.
        engine::World world;
        auto parsed = nlohmann::json::parse(text);
        auto r = engine::SceneLoader::load(world, parsed, "bench");
        benchmark::DoNotOptimize(r.roots.size());
    }
    state.SetLabel("2000 objects, 2000 components");
}
BENCHMARK(BM_SceneLoad2000Objects)->Unit(benchmark::kMillisecond);

void BM_EmptyFrame2000Components(benchmark::State& state) {
    engine::World world;
    // 500 objects with four components each make the 2000 in the benchmark's name.
    for (int i = 0; i < 500; ++i) {
        auto* go = world.createObject("G");
        for (int c = 0; c < 4; ++c) go->addComponent<Idle>();
    }
    // One frame runs before timing starts, so work that only a first frame does stays out of the
    // result.
    world.tick(0.016f);
    for (auto _ : state) world.tick(0.016f);
}
BENCHMARK(BM_EmptyFrame2000Components)->Unit(benchmark::kMicrosecond);

// Scenery-like: most components have no per-frame work (renderers, colliders, markers).
struct Inert : engine::Component {};

// Both sizes divide by 4, as sceneOf and the per-component benchmark need for exact counts.
constexpr int kSmall = 1000;
constexpr int kLarge = 16000;

// Cost of one headless frame divided by the components in the world; one in four has an update.
void BM_HeadlessFramePerComponent(benchmark::State& state) {
    const auto components = static_cast<int>(state.range(0));
    engine::World world;
    // For 1000 components this makes 250 objects, each with one Idle and three Inert, so 250
    // updates run per frame.
    for (int i = 0; i < components / 4; ++i) {
        auto* go = world.createObject("G");
        go->addComponent<Idle>();
        for (int c = 0; c < 3; ++c) go->addComponent<Inert>();
    }
    world.tick(0.016f);
    for (auto _ : state) world.tick(0.016f);
    state.SetItemsProcessed(state.iterations() * components);
}
BENCHMARK(BM_HeadlessFramePerComponent)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

// A scene of `objects` loaded and unloaded again, as every level's start and end does.
void BM_LoadUnloadPerObject(benchmark::State& state) {
    engine::TypeRegistry::instance().add<Idle>("BenchIdle");
    const auto objects = static_cast<int>(state.range(0));
    const std::string text = sceneOf(objects).dump();
    engine::World world;
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(text);
        auto r = engine::SceneLoader::load(world, parsed, "bench");
        benchmark::DoNotOptimize(r.roots.size());
        // The same world serves every iteration, so the unload is both part of the measured cost
        // and what clears the way for the next load.
        world.unloadScene();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_LoadUnloadPerObject)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

// Nanoseconds per item of a benchmark that reports milli- or microseconds for `items` items.
double nanosPer(const bench::CapturingReporter& r, const std::string& name, int items, double unitNs) {
    // unitNs is the number of nanoseconds in the unit the benchmark was registered with: 1e3 for
    // microseconds, 1e6 for milliseconds. A mean of 1.6 ms over 16000 objects gives 1.6 * 1e6 /
    // 16000 = 100 ns. Changing a registration's unit means changing this factor too.
    return r.meanTime(name) * unitNs / items;
}

}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::runAll(argc, argv);
    bench::summary("scene_load_2000_objects", r.meanTime("BM_SceneLoad2000Objects"), "ms");
    bench::summary("empty_frame_2000_components", r.meanTime("BM_EmptyFrame2000Components"), "us");
    for (int n : {kSmall, kLarge}) {
        const std::string size = n == kSmall ? "1k" : "16k";
        // The argument is part of the benchmark's name, as in "BM_HeadlessFramePerComponent/1000",
        // so the lookup must append the same number.
        bench::summary("headless_frame_per_component_" + size,
                       nanosPer(r, "BM_HeadlessFramePerComponent/" + std::to_string(n), n, 1e3), "ns");
        bench::summary("load_unload_per_object_" + size,
                       nanosPer(r, "BM_LoadUnloadPerObject/" + std::to_string(n), n, 1e6), "ns");
    }
    return 0;
}
