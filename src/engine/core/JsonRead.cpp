/*
 * Reads optional settings by key from a JSON object into typed variables. Each read goes through
 * withKey, which finds the value and points the context's error path at it while a callback checks
 * and converts it. A true result means the output was written; false covers both an absent key,
 * which is silent, and a bad value, which is reported.
 */
#include "engine/core/JsonRead.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonNumber.h"

#include <algorithm>
#include <cstring>

namespace engine::jsonread {
namespace {

// Runs `parse` on obj[key] with the context path pointing at the key.
template <typename Parse>
bool withKey(const nlohmann::json& obj, const char* key, LoadContext& ctx, Parse parse) {
    // The presence test must come first, since operator[] on a const object requires the key to
    // exist.
    if (!obj.is_object() || !obj.contains(key)) return false;
    std::string saved = ctx.path();
    // With the path at "/a" and the key "b", errors raised inside parse are reported at "/a/b".
    // The old path is put back whether or not parse succeeds.
    ctx.setPath(saved + "/" + key);
    bool ok = parse(obj[key]);
    ctx.setPath(saved);
    return ok;
}

template <glm::length_t N>
bool readVec(const nlohmann::json& obj, const char* key, glm::vec<N, float, glm::defaultp>& out,
             LoadContext& ctx) {
    return withKey(obj, key, ctx, [&](const nlohmann::json& j) {
        // Works on a copy, so a list that fails at its second number does not leave the first one
        // in `out`.
        glm::vec<N, float, glm::defaultp> v = out;
        if (!detail::readFloats(FieldData(j), &v[0], N, N, ctx)) return false;
        out = v;
        return true;
    });
}

}  // namespace

bool read(const nlohmann::json& obj, const char* key, float& out, LoadContext& ctx) {
    return withKey(obj, key, ctx, [&](const nlohmann::json& j) { return JsonNumber::toFloat(j, out, ctx); });
}

bool read(const nlohmann::json& obj, const char* key, int& out, LoadContext& ctx) {
    return withKey(obj, key, ctx, [&](const nlohmann::json& j) {
        // Stricter than JsonNumber::toInteger, which takes 2.0 as whole: a number written as a
        // float is a type error here.
        if (j.is_number_integer()) return JsonNumber::toInteger(j, out, ctx);
        ctx.error(detail::typeMismatch("an integer", FieldData(j)));
        return false;
    });
}

bool read(const nlohmann::json& obj, const char* key, bool& out, LoadContext& ctx) {
    return withKey(obj, key, ctx, [&](const nlohmann::json& j) {
        // The comma expression assigns first and then yields true as the result.
        if (j.is_boolean()) return out = j.get<bool>(), true;
        ctx.error(detail::typeMismatch("a boolean", FieldData(j)));
        return false;
    });
}

bool read(const nlohmann::json& obj, const char* key, std::string& out, LoadContext& ctx) {
    return withKey(obj, key, ctx, [&](const nlohmann::json& j) {
        if (j.is_string()) return out = j.get<std::string>(), true;
        ctx.error(detail::typeMismatch("a string", FieldData(j)));
        return false;
    });
}

bool read(const nlohmann::json& obj, const char* key, Vec2& out, LoadContext& ctx) {
    return readVec(obj, key, out, ctx);
}

bool read(const nlohmann::json& obj, const char* key, Vec3& out, LoadContext& ctx) {
    return readVec(obj, key, out, ctx);
}

bool read(const nlohmann::json& obj, const char* key, Color& out, LoadContext& ctx) {
    return withKey(obj, key, ctx,
                   [&](const nlohmann::json& j) { return detail::readColor(FieldData(j), out, ctx); });
}

bool readEuler(const nlohmann::json& obj, const char* key, Quat& out, LoadContext& ctx) {
    // The angles land in a local first, so a failed read leaves the quaternion untouched.
    Vec3 degrees(0);
    if (!readVec(obj, key, degrees, ctx)) return false;
    out = math::fromEuler(degrees);
    return true;
}

// Checks the keys of this one object only; nested objects need their own call. Each unknown key
// goes through ctx.error and so adds to the context's error count.
void warnUnknown(const nlohmann::json& obj, std::initializer_list<const char*> known, LoadContext& ctx) {
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        // Compares a std::string with a C string, so the text is matched and not the pointer.
        bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
        if (ok) continue;
        std::string saved = ctx.path();
        ctx.setPath(saved + "/" + it.key());
        ctx.error("unknown key");
        ctx.setPath(saved);
    }
}

}  // namespace engine::jsonread
