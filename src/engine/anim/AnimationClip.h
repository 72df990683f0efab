#pragma once

#include "engine/anim/KeyframeTrack.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };
RIDGELINE_ENUM_NAMES(WrapMode, {"Once", 0}, {"Loop", 1}, {"PingPong", 2}, {"ClampForever", 3})

// Local pose keys of the animated object (empty path) or of a descendant named by a relative path.
struct TransformTrack {
    std::string path;
    std::string jsonPath;  // where the track sits in its file, for error lines
    KeyframeTrack<Vec3> position;
    KeyframeTrack<Quat> rotation;
    KeyframeTrack<Vec3> scale;
};

// A reflected float field of a component on the object or a descendant.
struct FloatTrack {
    std::string path;
    std::string component;
    std::string field;
    std::string jsonPath;
    KeyframeTrack<float> curve;
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    Value argument;
    std::string jsonPath;
};

// Keyframed poses, float fields and events of one clip, as read from data/clips/<name>.json:
// {"length": 1, "wrapMode": "Loop",
//  "transforms": [{"path": "Arm", "position": [[t, x, y, z], ...], "rotation": [[t, ex, ey, ez] or
//                  [t, x, y, z, w], ...], "scale": [[t, x, y, z], ...]}],
//  "floats": [{"path": "", "component": "Type", "field": "name", "keys": [[t, v], ...]}],
//  "events": [{"time": 0.5, "method": "Name", "arg": 1}]}
class AnimationClip {
public:
    std::string name;
    std::string file;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<TransformTrack> transforms;
    std::vector<FloatTrack> floats;
    std::vector<AnimationEvent> events;  // sorted by time

    // Bad parts are logged with the file and their JSON path and left out; nullopt when nothing is usable.
    static std::optional<AnimationClip> fromJson(const nlohmann::json& doc, const std::string& name,
                                                 const std::string& file);

    // Sorts keys and events; the length grows to cover the last key or event.
    void finish();
};

}  // namespace engine
