/*
 * Turns JSON scene and prefab documents into objects of a world. load() opens a batch, lets a
 * Builder walk the object tree, runs the deferred work and only then ends the batch. build() and
 * buildPrefab() call each other, so prefabs can hold prefabs, and they share the Builder's id
 * scopes, parsed files and error path. An instance left as a placeholder is finished later by
 * fillPlaceholder() with a Builder of its own. Errors are reported at the context's current JSON
 * path, so the path is set before a part is read and put back afterwards.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/JsonNumber.h"
#include "engine/core/JsonReader.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

#include <unordered_map>

namespace engine {
namespace {

// Far beyond any rig or level (the deepest shipped tree is under 12), well inside the stack.
constexpr int maxObjectDepth = 100;

// One locator serves the whole process. It is created on first use, and while it is empty every
// prefab reference ends in a "not found" error.
SceneLoader::Locator& prefabLocator() {
    static SceneLoader::Locator locator;
    return locator;
}

// Ids are scoped: each prefab instance has its own, so two deer can both say "#head".
struct Builder {
    World& world;
    LoadContext ctx;
    // Index 0 is the scope of the document itself, and each prefab instance appends one more.
    // scopeParent runs parallel to it and holds the enclosing scope's index, so the two must grow
    // together. Scopes are not removed when an instance is finished, because scopeOf keeps their
    // indices for references resolved later.
    std::vector<std::unordered_map<std::string, GameObject*>> scopes{1};
    std::vector<std::size_t> scopeParent{0};
    std::unordered_map<const GameObject*, std::size_t> scopeOf;
    // Names of the prefabs being built right now, outermost first; it catches a prefab that
    // includes itself.
    std::vector<std::string> prefabStack;
    // A herd of one prefab is read and parsed once per load.
    std::unordered_map<std::string, std::optional<nlohmann::json>> parsed;
    // Only a step into "children" raises it: a prefab's root takes the place of its instance and
    // so sits at the same depth.
    int depth = 0;  // of the object being built in the finished hierarchy

    // The resolver captures this, so a Builder has to stay where it was constructed.
    Builder(World& w, const std::string& file)
        : world(w),
          ctx(file, [this](const std::string& ref, GameObject& self) { return resolve(ref, self); }) {}

    const nlohmann::json* read(const std::filesystem::path& file) {
        // A failed read is stored too, as an empty optional, so a broken file is not read again
        // for each instance. The returned pointer stays good while nested prefabs add entries,
        // since an unordered_map keeps its elements in place when it grows.
        auto [it, fresh] = parsed.try_emplace(file.string());
        if (fresh) it->second = JsonReader::readFile(file);
        return it->second ? &*it->second : nullptr;
    }

    // Three forms of reference: "#id" looks through the id scopes, "/Root/child" starts at the
    // world's roots, and anything else is a path below the object that holds the reference. Null
    // means nothing was found.
    GameObject* resolve(const std::string& ref, GameObject& self) {
        if (ref.empty()) return nullptr;
        if (ref[0] == '#') {
            std::string id = ref.substr(1);
            // Innermost prefab scope first, then each enclosing one, then the scene's.
            auto it = scopeOf.find(&self);
            std::size_t scope = it == scopeOf.end() ? 0 : it->second;
            while (true) {
                if (auto hit = scopes[scope].find(id); hit != scopes[scope].end()) return hit->second;
                // Scope 0 has no encloser, and its parent entry is 0 as well, so the walk has to
                // stop here or it would loop for ever.
                if (scope == 0) return nullptr;
                scope = scopeParent[scope];
            }
        }
        if (ref[0] == '/') {
            std::string path = ref.substr(1);
            auto slash = path.find('/');
            // For "/Herd/Deer/Head" the root name is "Herd" and the rest, "Deer/Head", is looked
            // up below it. Without a second slash, substr takes the whole text as the root name.
            std::string rootName = path.substr(0, slash);
            for (GameObject* r : world.roots()) {
                // Roots waiting to be destroyed are passed over, so a reference doesn't bind to an
                // object about to go. Several roots may share a name; the search goes on to the
                // next when the rest of the path is not under this one.
                if (r->name() != rootName || r->destroyQueued()) continue;
                if (slash == std::string::npos) return r;
                if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
            }
            return nullptr;
        }
        Transform* t = self.transform().find(ref);
        return t ? &t->gameObject() : nullptr;
    }

    // Touches just the keys that are present, so an instance or override that gives only
    // "position" keeps the prefab's rotation and scale. A value that fails to read leaves the old
    // one in place.
    void readTransform(GameObject& go, const nlohmann::json& t) {
        if (!t.is_object()) {
            ctx.error("transform must be an object");
            return;
        }
        std::string base = ctx.path();
        for (auto it = t.begin(); it != t.end(); ++it) {
            ctx.setPath(base + "/" + it.key());
            if (it.key() == "position") {
                Vec3 p = go.transform().localPosition();
                if (FieldCodec<Vec3>::read(p, FieldData(it.value()), ctx, go))
                    go.transform().setLocalPosition(p);
            } else if (it.key() == "rotation") {
                Quat q = go.transform().localRotation();
                if (FieldCodec<Quat>::read(q, FieldData(it.value()), ctx, go))
                    go.transform().setLocalRotation(q);
            } else if (it.key() == "scale") {
                Vec3 s = go.transform().localScale();
                float uniform = 0;
                // A single number scales all axes alike: 2 has the same effect as [2, 2, 2].
                if (it.value().is_number()) {
                    if (JsonNumber::toFloat(it.value(), uniform, ctx))
                        go.transform().setLocalScale(Vec3(uniform));
                } else if (FieldCodec<Vec3>::read(s, FieldData(it.value()), ctx, go)) {
                    go.transform().setLocalScale(s);
                }
            } else {
                ctx.error("unknown transform key '" + it.key() + "'");
            }
        }
        ctx.setPath(base);
    }

    void readField(Component& c, const TypeInfo& info, const std::string& name, const nlohmann::json& value) {
        const FieldInfo* f = info.findField(name);
        if (!f) {
            ctx.error("component " + info.name + " has no field '" + name + "'");
            return;
        }
        f->read(c, FieldData(value), ctx);
    }

    // "type", "enabled" and "fields" are the loader's own keys, so a field of one of those names is set
    // through a nested "fields" object.
    void readNestedFields(Component& c, const TypeInfo& info, const nlohmann::json& j) {
        if (!j.is_object()) {
            ctx.error("fields must be an object");
            return;
        }
        std::string base = ctx.path();
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.setPath(base + "/" + it.key());
            readField(c, info, it.key(), it.value());
        }
        ctx.setPath(base);
    }

    // Keys are applied in the order the JSON object iterates them, and fields that are not listed
    // keep the value the component already has. That is what lets a merge change one field of a
    // prefab's component.
    void readFields(Component& c, const TypeInfo& info, const nlohmann::json& j) {
        std::string base = ctx.path();
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "type") continue;
            ctx.setPath(base + "/" + it.key());
            if (it.key() == "enabled") {
                if (it.value().is_boolean()) {
                    c.setEnabled(it.value().get<bool>());
                } else {
                    ctx.error("enabled must be a boolean");
                }
                continue;
            }
            if (it.key() == "fields") {
                readNestedFields(c, info, it.value());
                continue;
            }
            readField(c, info, it.key(), it.value());
        }
        ctx.setPath(base);
    }

    // Adds the listed components; with `merge`, a type the object already has is updated instead.
    void readComponents(GameObject& go, const nlohmann::json& list, bool merge) {
        if (!list.is_array()) {
            ctx.error("components must be a list");
            return;
        }
        std::string base = ctx.path();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& cj = list[i];
            ctx.setPath(base + "/" + std::to_string(i));
            // The checks rely on their order: indexing a const JSON object with a missing key is
            // undefined, so contains() has to come before cj["type"].
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                ctx.error("a component needs a \"type\" string");
                continue;
            }
            std::string typeName = cj["type"].get<std::string>();
            const TypeInfo* info = TypeRegistry::instance().find(typeName);
            if (!info) {
                ctx.error("unknown component type '" + typeName + "'");
                continue;
            }
            Component* target = nullptr;
            if (merge) {
                for (auto& existing : go.components()) {
                    const TypeInfo* ei = existing->typeInfo();
                    // Compares the exact type, so a component of a derived type is not taken for
                    // its base. The first match wins, and two merged entries of one type therefore
                    // both update the same component.
                    if (ei == info) {
                        target = existing.get();
                        break;
                    }
                }
            }
            if (!target) {
                // Checked only when a new component is needed; a type without a create function
                // can still be updated through a merge.
                if (!info->create) {
                    ctx.error("component type '" + typeName + "' cannot be created");
                    continue;
                }
                target = go.attach(info->create());
            }
            readFields(*target, *info, cj);
        }
        ctx.setPath(base);
    }

    // A placeholder being filled keeps its active state: its caller is activating it.
    void applyCommon(GameObject& go, const nlohmann::json& j, std::size_t scope, bool keepActive = false) {
        std::string base = ctx.path();
        if (j.contains("id")) {
            if (j["id"].is_string()) {
                // A repeated id within one scope replaces the earlier entry, so the last object
                // applied is the one "#id" finds.
                scopes[scope][j["id"].get<std::string>()] = &go;
            } else {
                ctx.setPath(base + "/id");
                ctx.error("id must be a string");
            }
        }
        if (j.contains("name") && j["name"].is_string()) go.setName(j["name"].get<std::string>());
        if (j.contains("tag")) {
            if (j["tag"].is_string()) {
                go.setTag(j["tag"].get<std::string>());
            } else {
                ctx.setPath(base + "/tag");
                ctx.error("tag must be a string");
            }
        }
        if (j.contains("layer")) {
            ctx.setPath(base + "/layer");
            int layer = 0;
            // Layers run from 0 to 31; with 32 the read fails and the object keeps its layer.
            if (JsonNumber::toInteger(j["layer"], layer, ctx, 0, 31)) go.setLayer(layer);
        }
        if (j.contains("active") && !keepActive) {
            ctx.setPath(base + "/active");
            if (j["active"].is_boolean()) {
                go.setActive(j["active"].get<bool>());
            } else {
                ctx.error("active must be a boolean");
            }
        }
        if (j.contains("transform")) {
            ctx.setPath(base + "/transform");
            readTransform(go, j["transform"]);
        }
        ctx.setPath(base);
    }

    // With `into`, the prefab's root is that existing object (a placeholder being filled).
    GameObject* buildPrefab(const std::string& name, const nlohmann::json& instance, Transform* parent,
                            std::size_t outerScope, GameObject* into = nullptr) {
        auto& locate = prefabLocator();
        auto file = locate ? locate(name) : std::nullopt;
        if (!file) {
            ctx.error("prefab '" + name + "' not found");
            return nullptr;
        }
        // Only the chain of prefabs still open counts. Two deer side by side are fine, as the
        // first is popped before the second starts, but A holding B holding A is stopped at the
        // second A.
        if (std::find(prefabStack.begin(), prefabStack.end(), name) != prefabStack.end()) {
            ctx.error("prefab '" + name + "' includes itself");
            return nullptr;
        }
        const nlohmann::json* doc = read(*file);
        if (!doc) {
            ctx.error("prefab '" + name + "' could not be read");
            return nullptr;
        }
        const nlohmann::json* root = nullptr;
        if (doc->contains("object")) root = &(*doc)["object"];
        // "objects" is accepted in place of "object" only with exactly one entry, because an
        // instance stands for a single root.
        if (!root && doc->contains("objects") && (*doc)["objects"].is_array() &&
            (*doc)["objects"].size() == 1) {
            root = &(*doc)["objects"][0];
        }
        if (!root || !root->is_object()) {
            ctx.error("prefab '" + name + "' must hold one \"object\"");
            return nullptr;
        }
        prefabStack.push_back(name);
        scopes.emplace_back();
        scopeParent.push_back(outerScope);
        std::size_t scope = scopes.size() - 1;
        // A fault inside the prefab is reported against the prefab's own file and path.
        LoadContext::Where instanceAt = ctx.enter(file->string());
        GameObject* go = nullptr;
        {
            LoadContext::Segment object(ctx, doc->contains("object") ? "object" : "objects/0");
            go = build(*root, parent, scope, into);
        }
        ctx.leave(std::move(instanceAt));
        prefabStack.pop_back();
        if (!go) return nullptr;
        // The instance's own settings win over the prefab's.
        applyCommon(*go, instance, outerScope, into != nullptr);
        if (instance.contains("components")) {
            LoadContext::Segment components(ctx, "components");
            readComponents(*go, instance["components"], true);
        }
        if (instance.contains("overrides")) {
            LoadContext::Segment overrides(ctx, "overrides");
            applyOverrides(*go, instance["overrides"], ctx.path());
        }
        return go;
    }

    // Each entry names an object by its path below the prefab root and changes it as an instance
    // would: common keys first, then merged components. Entries run in list order, so a later one
    // sees what an earlier one did, a new name included.
    void applyOverrides(GameObject& root, const nlohmann::json& list, const std::string& base) {
        if (!list.is_array()) {
            ctx.setPath(base);
            ctx.error("overrides must be a list");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            ctx.setPath(base + "/" + std::to_string(i));
            const auto& o = list[i];
            if (!o.is_object() || !o.contains("path") || !o["path"].is_string()) {
                ctx.error("an override needs a \"path\"");
                continue;
            }
            Transform* t = root.transform().find(o["path"].get<std::string>());
            if (!t) {
                ctx.error("override path '" + o["path"].get<std::string>() +
                          "' names no object in the prefab");
                continue;
            }
            std::string here = ctx.path();
            // An id given here belongs to the scope the target was built in, which for an object
            // of a nested prefab is that prefab's scope. Objects the Builder did not record fall
            // back to scope 0.
            applyCommon(t->gameObject(), o, scopeOf.count(&t->gameObject()) ? scopeOf[&t->gameObject()] : 0);
            if (o.contains("components")) {
                ctx.setPath(here + "/components");
                readComponents(t->gameObject(), o["components"], true);
            }
        }
    }

    // An inactive prefab instance marked "buildOnActivate" stays an empty placeholder with the instance's
    // name, tag, layer and transform until it is first set active.
    static bool buildsLater(const nlohmann::json& j) {
        auto flag = j.find("buildOnActivate");
        auto active = j.find("active");
        return flag != j.end() && flag->is_boolean() && flag->get<bool>() && active != j.end() &&
               active->is_boolean() && !active->get<bool>();
    }

    GameObject* placeholder(const std::string& prefab, const nlohmann::json& j, Transform* parent,
                            std::size_t scope) {
        // Without a name of its own the placeholder takes the last part of the prefab name:
        // "prefabs/Deer" gives "Deer". With no slash, npos + 1 wraps to 0 and the whole name is
        // used.
        std::string name = j.contains("name") && j["name"].is_string()
                               ? j["name"].get<std::string>()
                               : prefab.substr(prefab.find_last_of('/') + 1);
        GameObject* go = world.createObject(name, parent);
        scopeOf[go] = scope;
        // Enters the id now, so references can bind to the placeholder. They stay good later,
        // because the prefab is built into this same object.
        applyCommon(*go, j, scope);
        nlohmann::json instance = j;
        // build() adds the children under the placeholder right away, so the stored copy goes
        // without them.
        instance.erase("children");
        // The callback keeps its own copies, as it may run long after the Builder and its parsed
        // documents are gone.
        world.buildOnFirstActivation(*go, [prefab, instance = std::move(instance)](GameObject& target) {
            SceneLoader::fillPlaceholder(target, prefab, instance);
        });
        return go;
    }

    // Builds one entry and everything below it, as a prefab instance, into an existing object, or
    // as a new object. A null return leaves out the entry with its children; siblings go on.
    GameObject* build(const nlohmann::json& j, Transform* parent, std::size_t scope, GameObject* into = nullptr) {
        if (!j.is_object()) {
            ctx.error("an object entry must be a JSON object");
            return nullptr;
        }
        // Each file is bounded by the reader; this bounds a chain of prefabs inside prefabs.
        if (depth >= maxObjectDepth || prefabStack.size() > static_cast<std::size_t>(maxObjectDepth)) {
            ctx.error("objects nested deeper than " + std::to_string(maxObjectDepth) +
                      " levels (prefabs included); left out");
            return nullptr;
        }
        GameObject* go = nullptr;
        if (j.contains("prefab")) {
            if (!j["prefab"].is_string()) {
                LoadContext::Segment prefab(ctx, "prefab");
                ctx.error("prefab must be a name");
                return nullptr;
            }
            const std::string prefab = j["prefab"].get<std::string>();
            // While a placeholder is being filled, a root that is itself marked to build later is
            // built now; otherwise the fill would make a second object in place of the one passed
            // in.
            go = !into && buildsLater(j) ? placeholder(prefab, j, parent, scope)
                                         : buildPrefab(prefab, j, parent, scope, into);
            if (!go) return nullptr;
        } else if (into) {
            go = into;
            scopeOf[go] = scope;
            applyCommon(*go, j, scope, true);
            if (j.contains("components")) {
                LoadContext::Segment components(ctx, "components");
                readComponents(*go, j["components"], false);
            }
        } else {
            go = world.createObject(j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
                                                                                : std::string("GameObject"),
                                    parent);
            scopeOf[go] = scope;
            applyCommon(*go, j, scope);
            if (j.contains("components")) {
                LoadContext::Segment components(ctx, "components");
                readComponents(*go, j["components"], false);
            }
        }
        if (j.contains("children")) {
            LoadContext::Segment childrenAt(ctx, "children");
            const auto& children = j["children"];
            if (!children.is_array()) {
                ctx.error("children must be a list");
            } else {
                ++depth;
                for (std::size_t i = 0; i < children.size(); ++i) {
                    LoadContext::Segment child(ctx, std::to_string(i));
                    // Children use the scope of the file that lists them, even below a prefab
                    // instance, so their ids belong to that file and not to the prefab.
                    build(children[i], &go->transform(), scope);
                }
                --depth;
            }
        }
        return go;
    }
};

}  // namespace

void SceneLoader::setPrefabLocator(Locator locator) {
    prefabLocator() = std::move(locator);
}

LoadResult SceneLoader::loadFile(World& world, const std::filesystem::path& file, Transform* parent) {
    auto doc = JsonReader::readFile(file);
    if (!doc) return {};
    return load(world, *doc, file.string(), parent);
}

LoadResult SceneLoader::load(World& world, const nlohmann::json& doc, const std::string& fileName,
                             Transform* parent) {
    LoadResult result;
    Builder b(world, fileName);
    const nlohmann::json* objects = nullptr;
    if (doc.is_object() && doc.contains("objects")) objects = &doc["objects"];
    // Tested before the batch opens, so this early return leaves no batch unended.
    if (!objects || !objects->is_array()) {
        b.ctx.error("a scene needs an \"objects\" list");
        result.errors = b.ctx.errors();
        return result;
    }
    world.beginBatch();
    for (std::size_t i = 0; i < objects->size(); ++i) {
        LoadContext::Segment object(b.ctx, "objects/" + std::to_string(i));
        if (GameObject* go = b.build((*objects)[i], parent, 0)) result.roots.push_back(go);
    }
    // Has to come before endBatch(): the objects wake there and expect their references to be set.
    b.ctx.runDeferred();
    world.endBatch();
    result.ok = true;
    result.errors = b.ctx.errors();
    return result;
}

void SceneLoader::fillPlaceholder(GameObject& placeholder, const std::string& prefab,
                                  const nlohmann::json& instance) {
    // No batch of its own: under the inactive placeholder nothing wakes until it is activated, and ending
    // a batch here would run the first frames of whatever batch is waking around this call.
    Builder b(placeholder.world(), "prefab " + prefab);
    b.buildPrefab(prefab, instance, placeholder.transform().parent(), 0, &placeholder);
    b.ctx.runDeferred();
}

GameObject* SceneLoader::instantiatePrefab(World& world, const std::string& name, Transform* parent) {
    // Wraps the name in a one-entry scene document, so a prefab made at run time takes the same
    // path as a loaded scene, batch and deferred references included.
    nlohmann::json doc = {{"objects", nlohmann::json::array({{{"prefab", name}}})}};
    LoadResult r = load(world, doc, "prefab " + name, parent);
    return r.roots.empty() ? nullptr : r.roots.front();
}

}  // namespace engine
