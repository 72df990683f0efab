/*
 * Turns a JSON description into a tree of ModelPart values, then turns that tree into game
 * objects. The load path looks in a cache, parses the text and hands each entry of "parts" to a
 * recursive reader, which moves the context's path along so that errors name the right node.
 * Instantiation walks the finished tree without changing it, so one cached asset can serve many
 * copies, which share its meshes and materials.
 */
#include "engine/render/ModelAsset.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"

#include <functional>
#include <map>

namespace engine {
namespace {

// Returns false just for a non-object, which drops that entry and its subtree. A bad shape,
// material or child list is reported but the part is kept, so its other children still load.
bool readPart(const nlohmann::json& j, ModelPart& part, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.error("a model part is an object");
        return false;
    }
    jsonread::read(j, "name", part.name, ctx);
    jsonread::read(j, "position", part.position, ctx);
    jsonread::readEuler(j, "rotation", part.rotation, ctx);
    jsonread::read(j, "scale", part.scale, ctx);
    // Saved because the path is shared by the whole recursion: each branch that changes it must
    // put it back, or later errors would point at the wrong node.
    std::string base = ctx.path();
    if (j.contains("shape")) part.mesh = Primitive::shared(j, ctx);
    if (j.contains("material")) {
        ctx.setPath(base + "/material");
        const auto& m = j["material"];
        part.material = m.is_string() ? Material::load(m.get<std::string>()) : Material::fromJson(m, ctx);
        // Not fatal: the part keeps a null material, and its renderer then draws with the default
        // one.
        if (!part.material) ctx.error("material could not be loaded");
        ctx.setPath(base);
    }
    if (j.contains("children")) {
        const auto& kids = j["children"];
        if (!kids.is_array()) {
            ctx.setPath(base + "/children");
            ctx.error("children must be a list of parts");
            ctx.setPath(base);
        } else {
            for (std::size_t i = 0; i < kids.size(); ++i) {
                ctx.setPath(base + "/children/" + std::to_string(i));
                ModelPart child;
                if (readPart(kids[i], child, ctx)) part.children.push_back(std::move(child));
            }
            ctx.setPath(base);
        }
    }
    if (part.name.empty()) part.name = "Part";
    return true;
}

// Depth first, parent before children, since a child needs its parent's transform. Each object
// copies the layer of the one above, so the layer under the root parent reaches the whole tree.
GameObject* build(World& world, const ModelPart& part, Transform* parent) {
    GameObject* go = world.createObject(part.name, parent);
    if (parent) go->setLayer(parent->gameObject().layer());
    Transform& t = go->transform();
    t.setLocalPosition(part.position);
    t.setLocalRotation(part.rotation);
    t.setLocalScale(part.scale);
    if (part.mesh) {
        auto* r = go->addComponent<MeshRenderer>();
        r->setMesh(part.mesh);
        if (part.material) r->setSharedMaterial(part.material);
    }
    for (const ModelPart& child : part.children) build(world, child, &t);
    return go;
}

}  // namespace

std::shared_ptr<ModelAsset> ModelAsset::fromJson(const nlohmann::json& j, LoadContext& ctx) {
    auto asset = std::make_shared<ModelAsset>();
    if (!j.is_object() || !j.contains("parts") || !j["parts"].is_array()) {
        ctx.error("a model is {\"parts\": [...]}");
        return asset;
    }
    jsonread::warnUnknown(j, {"parts", "name"}, ctx);
    jsonread::read(j, "name", asset->name, ctx);
    const auto& parts = j["parts"];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        ctx.setPath("/parts/" + std::to_string(i));
        ModelPart part;
        if (readPart(parts[i], part, ctx)) asset->parts.push_back(std::move(part));
    }
    ctx.setPath("");
    return asset;
}

std::shared_ptr<const ModelAsset> ModelAsset::load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const ModelAsset>> cache;
    // The data directory is in the key so that the same name under another directory is a separate
    // model.
    std::string key = Resources::dataDir() + "|" + name;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto text = Resources::loadText(name);
    if (!text) {
        log::errorf("model '{}' not found", name);
        return nullptr;
    }
    LoadContext ctx(name, nullptr);
    std::string error;
    auto doc = JsonReader::parse(*text, error);
    if (!doc) {
        ctx.error(error);
        return nullptr;
    }
    // Never null: a document without a "parts" array gives an empty asset, which is cached too.
    // Missing or unparsable text returns earlier and is tried again on the next call.
    auto asset = fromJson(*doc, ctx);
    if (asset->name.empty()) asset->name = name;
    cache[key] = asset;
    return asset;
}

std::vector<GameObject*> ModelAsset::instantiate(World& world, Transform* parent) const {
    std::vector<GameObject*> roots;
    for (const ModelPart& part : parts) roots.push_back(build(world, part, parent));
    return roots;
}

int ModelAsset::partCount() const {
    // Counts a part plus everything below it: a root with two leaf children gives 1 + 1 + 1 = 3.
    std::function<int(const ModelPart&)> count = [&](const ModelPart& p) {
        int n = 1;
        for (const ModelPart& c : p.children) n += count(c);
        return n;
    };
    int n = 0;
    for (const ModelPart& p : parts) n += count(p);
    return n;
}

}  // namespace engine
