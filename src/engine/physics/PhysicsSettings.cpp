/*
 * Builds gravity and the layer matrix from JSON text, starting from the defaults and overwriting
 * only what reads correctly. Loading fetches the text and hands it to the parser, which walks the
 * top-level keys in one pass. A single LoadContext serves the whole parse, and its path must be
 * set before an entry is checked so that an error names the right place.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonReader.h"
#include "engine/core/LoadContext.h"
#include "engine/platform/Resources.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

bool isLayer(const nlohmann::json& j) {
    // Reading as long long checks the range before anything is narrowed to int: 4294967298 is
    // refused here instead of turning into layer 2. A 2.0 is refused too, as it is not stored as
    // an integer.
    return j.is_number_integer() && j.get<long long>() >= 0 &&
           j.get<long long>() < LayerCollisionMatrix::kLayers;
}

void readIgnoredPairs(const nlohmann::json& list, LayerCollisionMatrix& layers, LoadContext& ctx) {
    if (!list.is_array()) {
        ctx.error("expected a list of layer pairs such as [[2, 11]]");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        ctx.setPath("/ignoredLayerPairs/" + std::to_string(i));
        const nlohmann::json& pair = list[i];
        if (!pair.is_array() || pair.size() != 2 || !isLayer(pair[0]) || !isLayer(pair[1])) {
            ctx.error("expected two layer numbers 0..31, got " + pair.dump());
            continue;
        }
        layers.setCollides(pair[0].get<int>(), pair[1].get<int>(), false);
    }
}

}  // namespace

PhysicsSettings PhysicsSettings::parse(std::string_view text, const std::string& fileName) {
    PhysicsSettings settings;
    LoadContext ctx(fileName, nullptr);
    std::string error;
    const std::optional<nlohmann::json> parsed = JsonReader::parse(text, error);
    if (!parsed || !parsed->is_object()) {
        ctx.error((parsed ? std::string("not a JSON object") : error) +
                  "; using the default gravity and layer collisions");
        return settings;
    }
    const nlohmann::json& doc = *parsed;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        ctx.setPath("/" + it.key());
        if (it.key() == "gravity") {
            // Read into a copy, so a failed read leaves the gravity in the settings as it was.
            Vec3 g = settings.gravity;
            if (detail::readFloats(FieldData(it.value()), &g[0], 3, 3, ctx)) settings.gravity = g;
        } else if (it.key() == "ignoredLayerPairs") {
            readIgnoredPairs(it.value(), settings.layers, ctx);
        } else {
            ctx.error("unknown key");
        }
    }
    return settings;
}

PhysicsSettings PhysicsSettings::load(const std::string& relativeName) {
    std::optional<std::string> text = Resources::loadText(relativeName);
    if (!text) return {};
    return parse(*text, relativeName);
}

}  // namespace engine
