/*
 * Parses path files into PathAssets and shares them, read-only, by name. find() answers from the
 * cache first; on a miss it asks the locator for a file, parses it and stores the outcome, failure
 * included. A locator must therefore be set before the first find().
 */
#include "engine/motion/PathLibrary.h"

#include "engine/core/JsonReader.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"

#include <map>

namespace engine {
namespace {

// A null pointer in paths marks a name that was tried and failed.
struct Store {
    PathLibrary::Locator locator;
    std::map<std::string, std::shared_ptr<const PathAsset>, std::less<>> paths;
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

std::optional<PathAsset> PathAsset::fromJson(const nlohmann::json& doc, const std::string& file) {
    LoadContext ctx(file, nullptr);
    ctx.setPath("/");
    if (!doc.is_object()) {
        ctx.error("a path must be an object");
        return std::nullopt;
    }
    PathAsset asset;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        ctx.setPath("/" + key);
        if (key == "points") {
            if (!it.value().is_array()) {
                ctx.error("must be a list of [x, y, z]");
                continue;
            }
            for (std::size_t i = 0; i < it.value().size(); ++i) {
                ctx.setPath("/points/" + std::to_string(i));
                Vec3 p{0};
                // A bad point is skipped and later ones move up, so waypoint numbers can differ
                // from the indices in the file.
                if (detail::readFloats(FieldData(it.value()[i]), &p[0], 3, 3, ctx)) asset.points.push_back(p);
            }
        } else if (key == "closed") {
            if (it.value().is_boolean()) {
                asset.closed = it.value().get<bool>();
            } else {
                ctx.error("must be true or false");
            }
        } else if (key == "curve") {
            int curve = 0;
            if (detail::readEnum(FieldData(it.value()), curve, &enumNames(static_cast<PathCurve*>(nullptr)),
                                 ctx)) {
                asset.curve = static_cast<PathCurve>(curve);
            }
        } else {
            ctx.error("unknown key '" + key + "'");
        }
    }
    // Counts accepted points, so two entries with one bad fail here, as does a file without
    // "points".
    if (asset.points.size() < 2) {
        ctx.setPath("/points");
        ctx.error("a path needs at least two points; left out");
        return std::nullopt;
    }
    return asset;
}

void PathLibrary::setLocator(Locator locator) {
    store().locator = std::move(locator);
}

std::shared_ptr<const PathAsset> PathLibrary::find(const std::string& name) {
    auto& paths = store().paths;
    if (auto it = paths.find(name); it != paths.end()) return it->second;
    std::shared_ptr<const PathAsset> asset;
    // Calling an empty std::function would throw, hence the check.
    std::optional<std::filesystem::path> file = store().locator ? store().locator(name) : std::nullopt;
    if (!store().locator) {
        log::errorf("path '{}': no path directory is set", name);
    } else if (!file) {
        log::errorf("path '{}': not found", name);
    } else if (auto doc = JsonReader::readFile(*file)) {
        if (auto parsed = PathAsset::fromJson(*doc, file->string())) {
            asset = std::make_shared<const PathAsset>(std::move(*parsed));
        }
    }
    // Failures are stored too, so they are not read or logged again. A new locator does not retry
    // them; clear() does.
    paths.emplace(name, asset);
    return asset;
}

void PathLibrary::clear() {
    // Assets already handed out live on through their shared_ptr, and the locator stays set.
    store().paths.clear();
}

}  // namespace engine
