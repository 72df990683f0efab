/*
 * Resolves a named clip lazily: get() asks the current world's clip library and caches the result
 * in clip_.
 */
#include "engine/audio/AudioClipRef.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

AudioClipRef::AudioClipRef(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {
    if (clip_) name_ = clip_->name();
}

std::shared_ptr<const AudioClip> AudioClipRef::get() const {
    if (clip_ || name_.empty()) return clip_;
    World* world = World::currentOrNull();
    AudioSystem* audio = world ? world->system<AudioSystem>() : nullptr;
    // A failed load leaves clip_ null, so the next get() asks the library again.
    if (audio) clip_ = audio->clips().load(name_);
    return clip_;
}

double AudioClipRef::length() const {
    auto clip = get();
    return clip ? clip->length() : 0.0;
}

}  // namespace engine
