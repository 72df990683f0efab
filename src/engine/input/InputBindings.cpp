/*
 * Reads the input configuration from JSON into back keys, named buttons and named axes. load
 * parses the file and hands the document to fromJson, which walks the sections and passes their
 * entries to readKeys or readAxis. Errors go to the shared LoadContext, whose path is set to the
 * current entry before it is read. Reading continues after an error, so one bad entry does not
 * discard the others.
 */
#include "engine/input/InputBindings.h"

#include "engine/core/AsciiCase.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/JsonReader.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Accepts "key" or ["key", ...]; the path in ctx names the place of a bad entry.
bool readKeys(const nlohmann::json& j, std::vector<std::string>& out, LoadContext& ctx) {
    // The names gather in a local list that replaces `out` only once all of them pass, so a bad
    // third entry leaves `out` as it was. An empty array is valid and clears it.
    std::vector<std::string> keys;
    if (j.is_string()) {
        // Lower case matches the way DeviceState stores key and pad axis names.
        keys.push_back(asciiLower(j.get<std::string>()));
    } else if (j.is_array()) {
        for (const auto& k : j) {
            if (!k.is_string()) {
                ctx.error("key names must be strings");
                return false;
            }
            keys.push_back(asciiLower(k.get<std::string>()));
        }
    } else {
        ctx.error("expected a key name or a list of key names");
        return false;
    }
    out = std::move(keys);
    return true;
}

bool readNumber(const nlohmann::json& j, float& out, LoadContext& ctx) {
    // On a value of the wrong type `out` is not touched, so the field keeps what it held before.
    if (!j.is_number()) {
        ctx.error("expected a number");
        return false;
    }
    return JsonNumber::toFloat(j, out, ctx);
}

void readAxis(const nlohmann::json& j, AxisBinding& axis, LoadContext& ctx) {
    // setPath replaces the whole path, so each field's path is built from this saved one,
    // "/axes/move" becoming "/axes/move/scale", and it is put back at the end.
    std::string base = ctx.path();
    if (!j.is_object()) {
        ctx.error("an axis must be an object");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        ctx.setPath(base + "/" + it.key());
        const auto& v = it.value();
        if (it.key() == "positive") {
            readKeys(v, axis.positive, ctx);
        } else if (it.key() == "negative") {
            readKeys(v, axis.negative, ctx);
        } else if (it.key() == "pad") {
            readKeys(v, axis.padAxes, ctx);
        } else if (it.key() == "invert") {
            if (v.is_boolean()) {
                axis.invert = v.get<bool>();
            } else {
                ctx.error("expected true or false");
            }
        } else if (it.key() == "deadZone") {
            // The value goes through a local so that one out of range never reaches the axis: 0
            // and 0.5 are stored, 1 is reported and the old dead zone stays.
            float d = 0;
            if (readNumber(v, d, ctx)) {
                if (d < 0 || d >= 1) {
                    ctx.error("a dead zone must be in [0, 1)");
                } else {
                    axis.deadZone = d;
                }
            }
        } else if (it.key() == "scale") {
            // There is no range check here, unlike for the dead zone, so zero and negative scales
            // are let through.
            readNumber(v, axis.scale, ctx);
        } else if (it.key() == "mouse") {
            std::string m = v.is_string() ? v.get<std::string>() : "";
            if (m == "x") {
                axis.mouse = AxisBinding::Mouse::X;
            } else if (m == "y") {
                axis.mouse = AxisBinding::Mouse::Y;
            } else if (m == "wheel") {
                axis.mouse = AxisBinding::Mouse::Wheel;
            } else {
                ctx.error("mouse must be \"x\", \"y\" or \"wheel\"");
            }
        } else {
            ctx.error("unknown axis field '" + it.key() + "'");
        }
    }
    ctx.setPath(base);
}

}  // namespace

InputBindings InputBindings::fromJson(const nlohmann::json& doc, LoadContext& ctx) {
    InputBindings b;
    if (!doc.is_object()) {
        ctx.setPath("");
        ctx.error("the input configuration must be an object");
        return b;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string section = "/" + it.key();
        ctx.setPath(section);
        const auto& v = it.value();
        // Accepted with any content and ignored; without this it would be reported as an unknown
        // section.
        if (it.key() == "about") continue;
        if (it.key() == "backKeys") {
            readKeys(v, b.backKeys, ctx);
        } else if (it.key() == "buttons" || it.key() == "axes") {
            if (!v.is_object()) {
                ctx.error("expected an object of names");
                continue;
            }
            for (auto e = v.begin(); e != v.end(); ++e) {
                ctx.setPath(section + "/" + e.key());
                if (it.key() == "buttons") {
                    std::vector<std::string> keys;
                    // A button is stored only if its whole key list was read, so a bad entry
                    // leaves that name unbound.
                    if (readKeys(e.value(), keys, ctx)) b.buttons[e.key()] = std::move(keys);
                } else {
                    // Indexing creates the axis before it is read, so one with a bad field still
                    // exists, with its good fields set and defaults for the rest.
                    readAxis(e.value(), b.axes[e.key()], ctx);
                }
            }
        } else {
            ctx.error("unknown section '" + it.key() + "'");
        }
    }
    // Clears the last entry's path, so that a later error through this context is not pinned on
    // it.
    ctx.setPath("");
    return b;
}

InputBindings InputBindings::load(const std::filesystem::path& file) {
    std::optional<nlohmann::json> doc = JsonReader::readFile(file);
    // An unreadable file is not fatal: it is logged and the caller gets default bindings, with
    // nothing in the result to tell the two cases apart.
    if (!doc) {
        log::errorf("{}: no input configuration; every input reads as idle", file.string());
        return {};
    }
    LoadContext ctx(file.string(), nullptr);
    return fromJson(*doc, ctx);
}

}  // namespace engine
