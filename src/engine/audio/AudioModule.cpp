/*
 * Registers both component types on each call, then returns the world's AudioSystem, creating it
 * only when the world has none, so repeated calls share one system.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem& installAudio(World& world, AudioOptions options) {
    TypeRegistry::instance().add<AudioSource>("AudioSource");
    TypeRegistry::instance().add<AudioListener>("AudioListener");
    if (auto* existing = world.system<AudioSystem>()) return *existing;
    return world.addSystem<AudioSystem>(world, options);
}

}  // namespace engine
