/*
 * Keeps a material's colours and numbers in small name/value lists and builds materials from JSON.
 * load() fetches a resource's text, parses it and passes the document to fromJson(), then caches
 * the result so that callers asking for the same name share one object. fromJson() works key by
 * key on a default material, so one unreadable property does not stop the rest. An edit to a
 * cached or default material reaches everyone holding it; clone first for a private change.
 */
#include "engine/render/Material.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

#include <map>

namespace engine {
namespace {

// Linear search by exact name. The pointer goes into the vector, so it must not be kept across a
// call that adds a property.
template <typename T>
T* findProperty(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    for (auto& [n, v] : list) {
        if (n == name) return &v;
    }
    return nullptr;
}

// The const_cast only picks the overload above; nothing is written, and the result is const again.
template <typename T>
const T* findProperty(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    return findProperty(const_cast<std::vector<std::pair<std::string, T>>&>(list), name);
}

// The numbers must follow the order of ShaderKind and BlendMode, because fromJson() casts them
// straight to those enums.
const EnumNames kShaderNames{{"lit", 0}, {"unlit", 1}, {"particle", 2}, {"sky", 3}};
const EnumNames kBlendNames{{"opaque", 0}, {"alpha", 1}, {"additive", 2}};

// Extends the context's path by the key while reading, so "a" becomes "a/shader", and puts it back
// whether or not the read worked. On false the caller leaves its default and does not use `out`.
bool readNamed(const nlohmann::json& j, const char* key, const EnumNames& names, int& out, LoadContext& ctx) {
    if (!j.contains(key)) return false;
    std::string saved = ctx.path();
    ctx.setPath(saved + "/" + key);
    bool ok = detail::readEnum(FieldData(j[key]), out, &names, ctx);
    ctx.setPath(saved);
    return ok;
}

}  // namespace

Color Material::getColor(std::string_view property) const {
    const Color* c = findProperty(colors_, property);
    return c ? *c : Color{};
}

void Material::setColor(std::string_view property, const Color& c) {
    if (Color* existing = findProperty(colors_, property)) {
        *existing = c;
    } else {
        colors_.emplace_back(std::string(property), c);
    }
}

bool Material::hasColor(std::string_view property) const {
    return findProperty(colors_, property) != nullptr;
}

float Material::getFloat(std::string_view property, float fallback) const {
    const float* v = findProperty(floats_, property);
    return v ? *v : fallback;
}

void Material::setFloat(std::string_view property, float v) {
    if (float* existing = findProperty(floats_, property)) {
        *existing = v;
    } else {
        floats_.emplace_back(std::string(property), v);
    }
}

// Multiplies channel by channel, alpha included: 0.5 red in both gives 0.25. A missing colour
// reads white and so leaves the other as it is.
Color Material::tint() const {
    Color a = color();
    Color b = getColor(kTintColor);
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Never returns null: a value that is not an object is reported and yields a default material.
std::shared_ptr<Material> Material::fromJson(const nlohmann::json& j, LoadContext& ctx) {
    auto m = std::make_shared<Material>();
    if (!j.is_object()) {
        ctx.error(detail::typeMismatch("a material object or name", FieldData(j)));
        return m;
    }
    jsonread::warnUnknown(j, {"name", "shader", "blend", "color", "colors", "floats", "texture"}, ctx);
    jsonread::read(j, "name", m->name, ctx);
    int v = 0;
    if (readNamed(j, "shader", kShaderNames, v, ctx)) m->shader = static_cast<ShaderKind>(v);
    if (readNamed(j, "blend", kBlendNames, v, ctx)) m->blend = static_cast<BlendMode>(v);
    Color c;
    if (jsonread::read(j, "color", c, ctx)) m->setColor(c);
    // Runs after "color", so a "_Color" entry in here wins over it.
    if (j.contains("colors") && j["colors"].is_object()) {
        for (auto it = j["colors"].begin(); it != j["colors"].end(); ++it) {
            if (jsonread::read(j["colors"], it.key().c_str(), c, ctx)) m->setColor(it.key(), c);
        }
    }
    if (j.contains("floats") && j["floats"].is_object()) {
        for (auto it = j["floats"].begin(); it != j["floats"].end(); ++it) {
            float f = 0;
            if (jsonread::read(j["floats"], it.key().c_str(), f, ctx)) m->setFloat(it.key(), f);
        }
    }
    std::string texture;
    if (jsonread::read(j, "texture", texture, ctx) && !texture.empty()) {
        m->texture = Texture::load(texture);
        // The material is still returned, just without a texture.
        if (!m->texture) ctx.error("texture '" + texture + "' could not be loaded");
    }
    return m;
}

// Failed loads are not cached, so a later call tries the resource again.
std::shared_ptr<Material> Material::load(const std::string& name) {
    // Keyed by data directory too: tests switch it.
    static std::map<std::string, std::shared_ptr<Material>> cache;
    std::string key = Resources::dataDir() + "|" + name;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto text = Resources::loadText(name);
    if (!text) {
        log::errorf("material '{}' not found", name);
        return nullptr;
    }
    std::string error;
    auto doc = JsonReader::parse(*text, error);
    LoadContext ctx(name, nullptr);
    if (!doc) {
        ctx.error(error);
        return nullptr;
    }
    auto m = fromJson(*doc, ctx);
    if (m->name.empty()) m->name = name;
    cache[key] = m;
    return m;
}

// One instance for the whole program, made on first use.
std::shared_ptr<Material> Material::defaultLit() {
    static const auto m = [] {
        auto d = std::make_shared<Material>();
        d->name = "Default";
        return d;
    }();
    return m;
}

}  // namespace engine
