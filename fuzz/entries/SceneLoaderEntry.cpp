#include "entries/FuzzEntries.h"
#include "entries/FuzzFields.h"
#include "entries/Scratch.h"

#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "engine/motion/MotionModule.h"
#include "engine/nav/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiModule.h"

namespace fuzz {
namespace {

constexpr const char* fuzzedPrefab = "fuzzed/Input";

void setUp() {
    engine::Resources::setDataDir(shippedDataDir());
    // The modules register their component types; the world they are installed in is not used again.
    engine::World modules;
    engine::installPhysics(modules);
    engine::installUi(modules);
    engine::installAnimation(modules);
    engine::installMotion(modules);
    engine::installNavigation(modules);
    engine::installAudio(modules, engine::AudioOptions::nullOutput());
    engine::TypeRegistry::instance().add<FuzzFields>("FuzzFields");
    // The input itself is a prefab too, so a scene may instantiate it; the rest are the shipped ones.
    engine::SceneLoader::setPrefabLocator(
        [](const std::string& name) -> std::optional<std::filesystem::path> {
            if (name == fuzzedPrefab) return Scratch::dir() / "fuzzed/Input.json";
            auto path = engine::Resources::resolveDataPath(name + ".json");
            if (!path || !std::filesystem::is_regular_file(*path)) return std::nullopt;
            return path;
        });
}

}  // namespace

int sceneLoader(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (setUp(), true);
    (void)ready;
    const std::filesystem::path file = Scratch::write("fuzzed/Input.json", data, size);
    engine::World world;
    // An open batch keeps every loaded object asleep; the world's teardown destroys them unwoken.
    world.beginBatch();
    engine::SceneLoader::loadFile(world, file);
    engine::SceneLoader::instantiatePrefab(world, fuzzedPrefab);
    return 0;
}

}  // namespace fuzz
