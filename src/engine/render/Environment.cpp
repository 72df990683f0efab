/*
 * Loads the named environment presets from JSON and answers lookups by name. find and names both
 * go through all, which parses the file on the first call for a data directory and hands out the
 * stored list after that. Each preset is built by readEnvironment, where a section that is absent
 * leaves the defaults of Environment.
 */
#include "engine/render/Environment.h"

#include "engine/core/JsonRead.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

#include <map>

namespace engine {
namespace {

constexpr const char* kFile = "sky.json";

Environment readEnvironment(const std::string& name, const nlohmann::json& j, LoadContext& ctx) {
    Environment e;
    e.name = name;
    jsonread::warnUnknown(j, {"sky", "ambientLight", "fog", "snowCover", "sun"}, ctx);
    std::string base = ctx.path();
    if (j.contains("sky")) {
        // The context's path tells where a message belongs, such as /environments/day/sky, and
        // goes back to base after each section.
        ctx.setPath(base + "/sky");
        e.sky = Material::fromJson(j["sky"], ctx);
        e.sky->name = name;
        ctx.setPath(base);
    }
    jsonread::read(j, "ambientLight", e.ambientLight, ctx);
    if (j.contains("fog")) {
        ctx.setPath(base + "/fog");
        const auto& f = j["fog"];
        jsonread::warnUnknown(f, {"enabled", "color", "density"}, ctx);
        jsonread::read(f, "enabled", e.fog, ctx);
        jsonread::read(f, "color", e.fogColor, ctx);
        jsonread::read(f, "density", e.fogDensity, ctx);
        ctx.setPath(base);
    }
    jsonread::read(j, "snowCover", e.snowCover, ctx);
    if (j.contains("sun")) {
        ctx.setPath(base + "/sun");
        const auto& s = j["sun"];
        jsonread::warnUnknown(s, {"color", "intensity"}, ctx);
        Color c;
        // Set only when the read reports success, so a preset without a sun colour keeps the
        // optional empty.
        if (jsonread::read(s, "color", c, ctx)) e.sunColor = c;
        float i = 0;
        if (jsonread::read(s, "intensity", i, ctx)) e.sunIntensity = i;
        ctx.setPath(base);
    }
    return e;
}

}  // namespace

const std::vector<Environment>& EnvironmentLibrary::all() {
    static std::map<std::string, std::vector<Environment>> byDataDir;
    std::string dir = Resources::dataDir();
    if (auto it = byDataDir.find(dir); it != byDataDir.end()) return it->second;
    // The empty list is stored before loading, so a missing or malformed file is not tried again
    // for this directory. Map entries do not move, so the reference stays good as other
    // directories are added.
    std::vector<Environment>& list = byDataDir[dir];
    auto text = Resources::loadText(kFile);
    if (!text) return list;
    LoadContext ctx(kFile, nullptr);
    std::string error;
    auto doc = JsonReader::parse(*text, error);
    if (!doc) {
        ctx.error(error);
        return list;
    }
    if (!doc->is_object() || !doc->contains("environments") || !(*doc)["environments"].is_object()) {
        ctx.error("expected {\"environments\": {name: preset, ...}}");
        return list;
    }
    // The overlay lists the presets in file order, so read the names once more keeping it.
    auto ordered = JsonReader::parseOrdered(*text, error);
    // Only the names are taken from ordered; the values come from doc, whose type readEnvironment
    // takes.
    for (const auto& [name, value] : (*ordered)["environments"].items()) {
        ctx.setPath("/environments/" + name);
        list.push_back(readEnvironment(name, (*doc)["environments"][name], ctx));
    }
    return list;
}

const Environment* EnvironmentLibrary::find(const std::string& name) {
    for (const Environment& e : all()) {
        // The pointer refers into the cached list, which is not changed once filled.
        if (e.name == name) return &e;
    }
    return nullptr;
}

std::vector<std::string> EnvironmentLibrary::names() {
    std::vector<std::string> out;
    for (const Environment& e : all()) out.push_back(e.name);
    return out;
}

}  // namespace engine
