#include "app/Modules.h"

#include "engine/anim/AnimationModule.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSystem.h"
#include "engine/motion/MotionModule.h"
#include "engine/motion/PathLibrary.h"
#include "engine/nav/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

namespace app {

void installModules(engine::World& world, const Options& options) {
    engine::InputSystem::setConfigFile(engine::Resources::dataDir() + "/input.json");
    engine::installInput(world);
    engine::installUi(world);
    engine::installPhysics(world);
    engine::installAnimation(world);
    engine::installMotion(world);
    engine::ClipLibrary::setLocator(
        [](const std::string& name) { return engine::Resources::resolveDataPath("clips/" + name + ".json"); });
    engine::PathLibrary::setLocator(
        [](const std::string& name) { return engine::Resources::resolveDataPath("paths/" + name + ".json"); });
    engine::installNavigation(world);
    // Headless runs keep time without a sound card; a window run tries the real device first.
    engine::AudioOptions audio = options.headless ? engine::AudioOptions::nullOutput() : engine::AudioOptions{};
    audio.dataDir = engine::Resources::dataDir();
    // What the game asks of its sounds follows the frames, so a run with a sound card replays without one.
    audio.voicesFollowFrames = true;
    engine::installAudio(world, audio);
    // The window runner installs the GL renderer itself once it has a window.
    if (options.headless) engine::installRender(world);
}

}  // namespace app
