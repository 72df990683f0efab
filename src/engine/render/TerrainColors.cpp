/*
 * Picks a ground colour from slope and height, and reads the settings for it from JSON. The lookup
 * walks the stops upwards and relies on their being sorted by height; reading sorts them, and code
 * that fills them directly has to do the same.
 */
#include "engine/render/TerrainColors.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/JsonRead.h"

#include <algorithm>

namespace engine {

Vec4 TerrainColors::at(float height, float normalY) const {
    // Steepness wins over height, whatever the stops say.
    if (normalY < steepness) return steepColor;
    if (stops.empty()) return Vec4(1);
    if (height <= stops.front().first) return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (height <= stops[i].first) {
            // With stops at -2 and 1, a height of -0.5 gives t = 1.5 / 3 = 0.5, an even mix. The
            // lower bound keeps the division finite for stops that nearly coincide.
            float t = (height - stops[i - 1].first) / std::max(1e-6f, stops[i].first - stops[i - 1].first);
            return glm::mix(stops[i - 1].second, stops[i].second, t);
        }
    }
    return stops.back().second;
}

void TerrainColors::read(const nlohmann::json& j, LoadContext& ctx) {
    jsonread::warnUnknown(j, {"stops", "steep", "steepness"}, ctx);
    if (j.contains("stops")) {
        const auto& list = j["stops"];
        if (!list.is_array()) {
            ctx.error("terrain colour stops must be a list of [height, colour]");
        } else {
            // A given list replaces the default stops. If no entry of it can be used, the stops
            // stay empty and the lookup returns white.
            stops.clear();
            for (const auto& s : list) {
                Color c;
                float height = 0;
                // The shape is checked before the elements are used. A bad entry is reported and
                // skipped, and the rest still load.
                if (!s.is_array() || s.size() != 2 || !s[0].is_number() ||
                    !detail::readColor(FieldData(s[1]), c, ctx)) {
                    ctx.error("a terrain colour stop is [height, colour]");
                    continue;
                }
                if (!JsonNumber::toFloat(s[0], height, ctx)) continue;
                stops.emplace_back(height, Vec4(c.r, c.g, c.b, c.a));
            }
            std::sort(stops.begin(), stops.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
        }
    }
    Color steep;
    if (jsonread::read(j, "steep", steep, ctx)) steepColor = Vec4(steep.r, steep.g, steep.b, steep.a);
    jsonread::read(j, "steepness", steepness, ctx);
}

}  // namespace engine
