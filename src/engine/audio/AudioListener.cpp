/*
 * Ties listener components to the audio system of their own world: enabling adds one, disabling
 * removes it. The static volume and mute functions act on the current world's system instead.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {
namespace {

AudioSystem* currentAudio() {
    World* world = World::currentOrNull();
    return world ? world->system<AudioSystem>() : nullptr;
}

}  // namespace

void AudioListener::reflect(Reflection<AudioListener>&) {}

void AudioListener::onEnable() {
    if (auto* audio = world().system<AudioSystem>()) audio->addListener(this);
}

void AudioListener::onDisable() {
    if (auto* audio = world().system<AudioSystem>()) audio->removeListener(this);
}

// Without an audio system the value is dropped, and masterVolume() goes on reporting 1.
void AudioListener::setMasterVolume(float volume) {
    if (auto* audio = currentAudio()) audio->setMasterVolume(volume);
}

float AudioListener::masterVolume() {
    auto* audio = currentAudio();
    return audio ? audio->masterVolume() : 1.0f;
}

void AudioListener::setMuted(bool muted) {
    if (auto* audio = currentAudio()) audio->setMuted(muted);
}

bool AudioListener::muted() {
    auto* audio = currentAudio();
    return audio && audio->muted();
}

}  // namespace engine
