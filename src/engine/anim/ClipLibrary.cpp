/*
 * Looks animation clips up by name and keeps the results in one map for the whole process. A name
 * not in the map goes through the locator, the JSON reader and the clip parser, and the outcome is
 * stored even when it is null. The locator therefore has to be set before the first lookup: a name
 * asked for too early stays null until add() replaces it or clear() empties the map.
 */
#include "engine/anim/ClipLibrary.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <map>

namespace engine {
namespace {

struct Store {
    ClipLibrary::Locator locator;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
};

Store& store() {
    static Store s;
    return s;
}

std::shared_ptr<const AnimationClip> load(const std::string& name) {
    if (!store().locator) {
        log::errorf("clip '{}': no clip directory is set", name);
        return nullptr;
    }
    std::optional<std::filesystem::path> file = store().locator(name);
    if (!file) {
        log::errorf("clip '{}': not found", name);
        return nullptr;
    }
    std::optional<nlohmann::json> doc = JsonReader::readFile(*file);
    if (!doc) return nullptr;
    std::optional<AnimationClip> clip = AnimationClip::fromJson(*doc, name, file->string());
    return clip ? std::make_shared<const AnimationClip>(std::move(*clip)) : nullptr;
}

}  // namespace

void ClipLibrary::setLocator(Locator locator) {
    store().locator = std::move(locator);
}

std::shared_ptr<const AnimationClip> ClipLibrary::find(const std::string& name) {
    auto& clips = store().clips;
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    auto clip = load(name);
    clips.emplace(name, clip);
    return clip;
}

void ClipLibrary::add(AnimationClip clip) {
    clip.finish();
    // Copied out first, since the assignment below moves the clip, name included, before the map
    // is indexed.
    std::string name = clip.name;
    store().clips[name] = std::make_shared<const AnimationClip>(std::move(clip));
}

void ClipLibrary::clear() {
    // Drops only the map's references: players holding a clip keep it, and the locator stays set.
    store().clips.clear();
}

}  // namespace engine
