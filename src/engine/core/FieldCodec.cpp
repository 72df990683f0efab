/*
 * Holds the non-template half of the field codecs, turning number lists, colours, enum values and
 * wired calls from level data into engine values. Each reader checks the shape of the data,
 * reports a mismatch through the LoadContext and returns false. Call lists take two stages:
 * readCallList builds the entries at once, then deferred callbacks bind targets and object
 * arguments by name and check the methods, since the named objects may not exist while the list is
 * being read.
 */
#include "engine/core/FieldCodec.h"

#include "engine/core/JsonNumber.h"
#include "engine/core/ObjectOperations.h"
#include "engine/core/Reflection.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace engine::detail {

std::string typeMismatch(const char* wanted, const FieldData& j) {
    return std::string("expected ") + wanted + ", found " + j.typeName();
}

bool readFloats(const FieldData& j, float* out, std::size_t n, std::size_t minimum, LoadContext& ctx) {
    if (!j.isArray() || j.size() < minimum || j.size() > n) {
        ctx.error("expected a list of " + std::to_string(n) + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].isNumber()) {
            ctx.error("expected a list of numbers");
            return false;
        }
    }
    // Values collect here first, so a failed conversion leaves out untouched. Only j.size() of
    // them are copied, so a shorter list keeps the caller's defaults in the tail.
    float values[4] = {};  // n is at most 4: vectors, colours and quaternions
    for (std::size_t i = 0; i < j.size(); ++i) {
        LoadContext::Segment element(ctx, std::to_string(i));
        if (!j[i].toFloat(values[i], ctx)) return false;
    }
    std::copy(values, values + j.size(), out);
    return true;
}

bool readColor(const FieldData& j, Color& out, LoadContext& ctx) {
    if (j.isString()) {
        const std::string& s = j.asString();
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            char* end = nullptr;
            unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
            if (*end == '\0') {
                // Six digits gain an opaque alpha byte: #ff8000 becomes 0xff8000ff, which unpacks
                // to about 1, 0.502, 0 and 1.
                if (s.size() == 7) v = (v << 8) | 0xff;
                out = {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
                       (v & 0xff) / 255.0f};
                return true;
            }
        }
        ctx.error("colour '" + s + "' is not #rrggbb or #rrggbbaa");
        return false;
    }
    // Alpha starts at 1, so a list of three numbers gives an opaque colour.
    float v[4] = {1, 1, 1, 1};
    if (!readFloats(j, v, 4, 3, ctx)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool readEnum(const FieldData& j, int& out, const EnumNames* names, LoadContext& ctx) {
    // A number is passed on without a look at names; strings must match a name exactly, including
    // case.
    if (j.isInteger()) return j.toInteger(out, ctx);
    if (j.isString() && names) {
        for (const auto& [n, v] : *names) {
            if (n == j.asString()) {
                out = v;
                return true;
            }
        }
        ctx.error("'" + j.asString() + "' is not a value of this enumeration");
        return false;
    }
    ctx.error(typeMismatch(names ? "an enumeration name or number" : "an enumeration number", j));
    return false;
}

namespace {

// Stores the fixed argument in e, or sets dynamic for "$dynamic". Null leaves the default Value in
// place. Integers and floats stay apart: 1 is stored as an int, 1.0 as a float. On false the
// caller drops the whole entry.
bool readArgument(const nlohmann::json& a, CallEntry& e, LoadContext& ctx, GameObject& self) {
    if (a.is_null()) return true;
    if (a.is_boolean()) return e.argument = a.get<bool>(), true;
    if (a.is_number_integer()) {
        int value = 0;
        return JsonNumber::toInteger(a, value, ctx) && (e.argument = value, true);
    }
    if (a.is_number_float()) {
        float value = 0;
        return JsonNumber::toFloat(a, value, ctx) && (e.argument = value, true);
    }
    if (a.is_string()) {
        if (a.get<std::string>() == "$dynamic") return e.dynamic = true, true;
        return e.argument = a.get<std::string>(), true;
    }
    if (a.is_object() && a.contains("object")) {
        // The empty reference already gives the argument its type, so the accepts check in
        // readCallList sees a Ref<GameObject> before the name is resolved.
        e.argument = Ref<GameObject>();
        return true;  // resolved by the caller once the entry has its final address
    }
    ctx.error("call argument must be null, a bool, a number, a string, \"$dynamic\" or {\"object\": ref}");
    (void)self;
    return false;
}

}  // namespace

bool readCallList(const FieldData& data, CallList& out, LoadContext& ctx, GameObject& self) {
    if (!data.isArray()) {
        ctx.error(typeMismatch("a list of calls", data));
        return false;
    }
    const nlohmann::json& j = data.json();
    // Data that is a list replaces the existing entries; data of another kind has already returned
    // above and leaves them alone.
    out.entries.clear();
    out.entries.reserve(j.size());
    std::string base = ctx.path();
    for (std::size_t i = 0; i < j.size(); ++i) {
        const auto& item = j[i];
        ctx.setPath(base + "/" + std::to_string(i));
        if (!item.is_object() || !item.contains("method") || !item["method"].is_string()) {
            ctx.error("a call needs at least a \"method\" string");
            continue;
        }
        CallEntry e;
        e.method = item["method"].get<std::string>();
        if (item.contains("component") && item["component"].is_string())
            e.component = item["component"].get<std::string>();
        if (item.contains("arg") && !readArgument(item["arg"], e, ctx, self)) continue;
        out.entries.push_back(std::move(e));
        // Skipped calls make this index differ from i: if item 0 is malformed, item 1 is stored at
        // index 0, while messages about it still say /1.
        std::size_t index = out.entries.size() - 1;
        // The list may still grow, so fix up by index rather than by element address.
        CallList* list = &out;
        std::string targetRef =
            item.contains("target") && item["target"].is_string() ? item["target"].get<std::string>() : ".";
        // The const lookup of "object" needs the key to exist. It does, because readArgument has
        // already rejected an object without it and the loop has moved on.
        std::string argRef =
            item.contains("arg") && item["arg"].is_object() && item["arg"]["object"].is_string()
                ? item["arg"]["object"].get<std::string>()
                : std::string();
        // The path will have changed by the time the callback runs, so the position for its
        // messages is captured now.
        LoadContext::Where where = ctx.here();
        std::string component = out.entries.back().component;
        std::string method = out.entries.back().method;
        Ref<GameObject> selfRef(&self);
        ctx.defer([list, index, targetRef, argRef, where, component, method, selfRef, &ctx] {
            // The list is taken to live inside self, so self is tested first and list is not
            // touched once self is gone. The index test covers a list that has been shortened
            // since.
            if (!selfRef || index >= list->entries.size()) return;
            CallEntry& entry = list->entries[index];
            GameObject* target = ctx.resolve(targetRef, *selfRef.get());
            if (!target) {
                ctx.error(where, "call target '" + targetRef + "' names no object");
            } else {
                entry.target.reset(target);
                const bool onObject = component == ObjectOperations::kComponent;
                // An empty component leaves type null, so its method name goes unchecked here. The
                // checks below only log: the entry stays in the list with its target set.
                const TypeInfo* type =
                    component.empty() || onObject ? nullptr : TypeRegistry::instance().find(component);
                if (onObject) {
                    if (!ObjectOperations::has(method)) {
                        ctx.error(where, "no object operation '" + method + "'");
                    } else if (!entry.dynamic && !ObjectOperations::accepts(method, entry.argument)) {
                        ctx.error(where, "object operation '" + method + "' does not take " +
                                             describe(entry.argument));
                    }
                } else if (!component.empty() && !type) {
                    ctx.error(where, "call names unknown component type '" + component + "'");
                } else if (type && !type->findMethod(method)) {
                    ctx.error(where, "component type '" + component + "' has no method '" + method + "'");
                }
            }
            // Runs even if the target was not found, so one pass reports both bad names. The
            // result replaces the placeholder from readArgument.
            if (!argRef.empty()) {
                GameObject* arg = ctx.resolve(argRef, *selfRef.get());
                if (!arg) ctx.error(where, "call argument '" + argRef + "' names no object");
                entry.argument = Ref<GameObject>(arg);
            }
        });
    }
    ctx.setPath(base);
    return true;
}

}  // namespace engine::detail
