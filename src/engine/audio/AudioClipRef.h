#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldCodec.h"

#include <memory>
#include <string>

namespace engine {

// A clip as components hold it: a name from level data, loaded on first use through the current
// world's audio system, or a clip handed over directly (synthesised or built in tests).
class AudioClipRef {
public:
    AudioClipRef() = default;
    AudioClipRef(std::string name) : name_(std::move(name)) {}
    AudioClipRef(const char* name) : name_(name) {}
    AudioClipRef(std::shared_ptr<const AudioClip> clip);

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty() && !clip_; }
    // Null when the name cannot be loaded (logged once by the clip library) or nothing is set.
    std::shared_ptr<const AudioClip> get() const;
    // Seconds; 0 when there is no clip.
    double length() const;

private:
    std::string name_;
    mutable std::shared_ptr<const AudioClip> clip_;
};

template <>
struct FieldCodec<AudioClipRef> {
    static bool read(AudioClipRef& out, const FieldData& j, LoadContext& ctx, GameObject&) {
        if (j.isNull()) return out = AudioClipRef(), true;
        if (j.isString()) return out = AudioClipRef(j.asString()), true;
        ctx.error(detail::typeMismatch("a sound name", j));
        return false;
    }
    static void copy(const AudioClipRef& src, AudioClipRef& dst, const CloneMap&) { dst = src; }
};

}  // namespace engine
