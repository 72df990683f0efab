/*
 * Turns the parsed JSON of one animation clip into an AnimationClip, leaving out bad parts where
 * it can instead of rejecting the whole clip. AnimationClip::fromJson reads the scalar members
 * first, then walks the three lists, handing each entry to a reader that either fills a track or
 * event or refuses it. A shared LoadContext carries the JSON path that error lines refer to, so
 * the readers set it before each check and set it again after a helper has moved it. finish() runs
 * last, because it orders the collected data and settles the length.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/JsonNumber.h"
#include "engine/core/LoadContext.h"

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

// Reads `[t, v0, v1, ...]` with `count` values after the time (or one of `altCount`).
bool readKey(const json& j, std::size_t count, std::size_t altCount, float& time, float* values,
             std::size_t& read, LoadContext& ctx) {
    // The time takes one slot, so counts of 3 and 4 accept arrays of 4 or 5 elements. Callers with
    // a single valid form pass the same count twice.
    bool sizeOk = j.is_array() && (j.size() == count + 1 || j.size() == altCount + 1);
    if (sizeOk) {
        for (const auto& v : j) sizeOk = sizeOk && v.is_number();
    }
    if (!sizeOk) {
        ctx.error(altCount != count ? "a key must be [time, " + std::to_string(count) + " or " +
                                          std::to_string(altCount) + " numbers]"
                                    : "a key must be [time, " + std::to_string(count) + " numbers]");
        return false;
    }
    if (!JsonNumber::toFloat(j[0], time, ctx)) return false;
    // Tells the converter which of the two forms was used, for example 4 for a key of five
    // elements.
    read = j.size() - 1;
    for (std::size_t i = 0; i < read; ++i) {
        if (!JsonNumber::toFloat(j[i + 1], values[i], ctx)) return false;
    }
    return true;
}

// A bad key is reported and skipped while the rest of the list is kept. Neither count may exceed
// 4, the size of the local value buffer.
template <typename T, typename Convert>
void readKeys(const json& list, std::size_t count, std::size_t altCount, KeyframeTrack<T>& out,
              LoadContext& ctx, Convert convert) {
    // Kept as a copy, since the loop changes the context path for each key and the path is put
    // back at the end.
    std::string base = ctx.path();
    if (!list.is_array()) {
        ctx.error("keys must be a list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        ctx.setPath(base + "/" + std::to_string(i));
        float time = 0;
        float values[4] = {0, 0, 0, 0};
        std::size_t read = 0;
        if (!readKey(list[i], count, altCount, time, values, read, ctx)) continue;
        if (time < 0) {
            ctx.error("key time is negative");
            continue;
        }
        out.keys.push_back({time, convert(values, read)});
    }
    ctx.setPath(base);
}

Vec3 toVec3(const float* v, std::size_t) {
    return {v[0], v[1], v[2]};
}
// The file stores a quaternion as x, y, z, w, but the constructor takes w first, hence v[3] in
// front. It is normalised, so the file's numbers need not have unit length. Three numbers are
// taken as Euler angles instead.
Quat toRotation(const float* v, std::size_t n) {
    return n == 4 ? glm::normalize(Quat(v[3], v[0], v[1], v[2])) : math::fromEuler({v[0], v[1], v[2]});
}

// Runs `read` for each element of a list member, with the context path pointing at the element.
template <typename Read>
void forEachEntry(const json& doc, const char* key, LoadContext& ctx, Read read) {
    // An absent list is no error. The check must come first, because indexing a const JSON object
    // with a missing key is undefined.
    if (!doc.contains(key)) return;
    ctx.setPath(std::string("/") + key);
    const json& list = doc[key];
    if (!list.is_array()) {
        ctx.error("must be a list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string where = std::string("/") + key + "/" + std::to_string(i);
        ctx.setPath(where);
        if (!list[i].is_object()) {
            ctx.error("must be an object");
            continue;
        }
        read(list[i], where);
    }
}

// A missing optional member counts as success and leaves `out` as it was. When the member exists,
// the context path stays on it afterwards, so callers must reset the path before reporting
// anything else.
bool readString(const json& entry, const char* key, bool required, std::string& out, LoadContext& ctx,
                const std::string& where) {
    if (!entry.contains(key)) {
        if (required) ctx.error(std::string("needs \"") + key + "\"");
        return !required;
    }
    ctx.setPath(where + "/" + key);
    if (!entry[key].is_string()) {
        ctx.error("must be a string");
        return false;
    }
    out = entry[key].get<std::string>();
    return true;
}

// The caller must have set track.jsonPath, which every error path here is built from. An unknown
// key is reported but does not cost the track; a `path` that is not a string does, though the keys
// are still read so that their errors show too.
bool readTransformTrack(const json& entry, TransformTrack& track, LoadContext& ctx) {
    const std::string& where = track.jsonPath;
    bool ok = readString(entry, "path", false, track.path, ctx, where);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        ctx.setPath(where + "/" + it.key());
        if (it.key() == "path") continue;
        if (it.key() == "position") {
            readKeys(it.value(), 3, 3, track.position, ctx, toVec3);
        } else if (it.key() == "rotation") {
            readKeys(it.value(), 3, 4, track.rotation, ctx, toRotation);
        } else if (it.key() == "scale") {
            readKeys(it.value(), 3, 3, track.scale, ctx, toVec3);
        } else {
            ctx.error("unknown key '" + it.key() + "'");
        }
    }
    ctx.setPath(where);
    // Also reached when keys were listed but every one of them was rejected.
    if (track.position.empty() && track.rotation.empty() && track.scale.empty()) {
        ctx.error("track has no keys; left out");
        return false;
    }
    return ok;
}

bool readFloatTrack(const json& entry, FloatTrack& track, LoadContext& ctx) {
    const std::string& where = track.jsonPath;
    bool ok = readString(entry, "path", false, track.path, ctx, where);
    ctx.setPath(where);
    // The call stands left of `&& ok` so that it runs even after an earlier failure, and one load
    // reports all the bad members.
    ok = readString(entry, "component", true, track.component, ctx, where) && ok;
    ctx.setPath(where);
    ok = readString(entry, "field", true, track.field, ctx, where) && ok;
    ctx.setPath(where + "/keys");
    if (entry.contains("keys"))
        readKeys(entry["keys"], 1, 1, track.curve, ctx, [](const float* v, std::size_t) { return v[0]; });
    ctx.setPath(where);
    if (track.curve.empty()) {
        ctx.error("track has no keys; left out");
        return false;
    }
    return ok;
}

// A null argument is accepted and leaves `out` untouched. Integers and floats stay distinct: 1 is
// stored as an int, 1.0 as a float.
bool readArgument(const json& a, Value& out, LoadContext& ctx) {
    if (a.is_null()) return true;
    if (a.is_boolean()) return out = a.get<bool>(), true;
    if (a.is_number_integer()) {
        int value = 0;
        return JsonNumber::toInteger(a, value, ctx) && (out = value, true);
    }
    if (a.is_number_float()) {
        float value = 0;
        return JsonNumber::toFloat(a, value, ctx) && (out = value, true);
    }
    if (a.is_string()) return out = a.get<std::string>(), true;
    ctx.error("an event argument must be a boolean, number or string");
    return false;
}

bool readEvent(const json& entry, AnimationEvent& ev, LoadContext& ctx) {
    const std::string& where = ev.jsonPath;
    ctx.setPath(where + "/time");
    if (!entry.contains("time") || !entry["time"].is_number() || entry["time"].get<double>() < 0) {
        ctx.error("an event needs a time of 0 or more");
        return false;
    }
    if (!JsonNumber::toFloat(entry["time"], ev.time, ctx)) return false;
    ctx.setPath(where);
    if (!readString(entry, "method", true, ev.method, ctx, where) || ev.method.empty()) return false;
    if (entry.contains("arg")) {
        ctx.setPath(where + "/arg");
        if (!readArgument(entry["arg"], ev.argument, ctx)) return false;
    }
    return true;
}

}  // namespace

// Only a document that is not an object gives nullopt; an empty object yields a clip without
// tracks and with length 0.
std::optional<AnimationClip> AnimationClip::fromJson(const json& doc, const std::string& name,
                                                     const std::string& file) {
    LoadContext ctx(file, nullptr);
    ctx.setPath("/");
    if (!doc.is_object()) {
        ctx.error("a clip must be an object");
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = name;
    clip.file = file;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        ctx.setPath("/" + it.key());
        const std::string& k = it.key();
        if (k == "length") {
            if (!it.value().is_number() || it.value().get<double>() < 0) {
                ctx.error("length must be a number of 0 or more");
            } else {
                JsonNumber::toFloat(it.value(), clip.length, ctx);
            }
        } else if (k == "wrapMode") {
            int mode = 0;
            // The null pointer is never read; its type alone selects the name table of WrapMode.
            // The mode is assigned only on success, so a bad name keeps Once.
            if (detail::readEnum(FieldData(it.value()), mode, &enumNames(static_cast<WrapMode*>(nullptr)),
                                 ctx)) {
                clip.wrapMode = static_cast<WrapMode>(mode);
            }
        } else if (k != "transforms" && k != "floats" && k != "events") {
            ctx.error("unknown key '" + k + "'");
        }
    }
    forEachEntry(doc, "transforms", ctx, [&](const json& entry, const std::string& where) {
        TransformTrack track;
        track.jsonPath = where;
        if (readTransformTrack(entry, track, ctx)) clip.transforms.push_back(std::move(track));
    });
    forEachEntry(doc, "floats", ctx, [&](const json& entry, const std::string& where) {
        FloatTrack track;
        track.jsonPath = where;
        if (readFloatTrack(entry, track, ctx)) clip.floats.push_back(std::move(track));
    });
    forEachEntry(doc, "events", ctx, [&](const json& entry, const std::string& where) {
        AnimationEvent ev;
        ev.jsonPath = where;
        if (readEvent(entry, ev, ctx)) clip.events.push_back(std::move(ev));
    });
    clip.finish();
    return clip;
}

// Length only ever grows: with a stated length of 1 and a last key at 1.5 it becomes 1.5, while a
// stated 3 stays 3.
void AnimationClip::finish() {
    float end = 0;
    for (auto& t : transforms) {
        t.position.sortKeys();
        t.rotation.sortKeys();
        t.scale.sortKeys();
        end = std::max({end, t.position.endTime(), t.rotation.endTime(), t.scale.endTime()});
    }
    for (auto& f : floats) {
        f.curve.sortKeys();
        end = std::max(end, f.curve.endTime());
    }
    // A stable sort keeps events with equal times in their file order. It must precede the use of
    // events.back() as the latest event.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    if (!events.empty()) end = std::max(end, events.back().time);
    length = std::max(length, end);
}

}  // namespace engine
