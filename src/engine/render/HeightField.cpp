/*
 * Computes ground height from layered Perlin noise with basins pressed in, derives normals from
 * those heights, and reads the settings from JSON. Nothing is cached, so a changed field takes
 * effect at the next query.
 */
#include "engine/render/HeightField.h"

#include "engine/core/JsonRead.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>

namespace engine {

float HeightField::heightAt(float x, float z) const {
    // The seed moves the sample plane through the noise volume: another seed, another landscape.
    float offset = static_cast<float>(seed % 1000) * 13.37f;
    float n = stb_perlin_fbm_noise3(x * frequency, offset, z * frequency, 2.0f, 0.5f, std::max(1, octaves));
    float h = baseHeight + n * amplitude;
    for (const Basin& b : basins) {
        if (b.radius <= 0) continue;
        float d = glm::length(Vec2(x, z) - b.center) / b.radius;
        // Full depth holds out to 35% of the radius, then eases to nothing at the rim. At d =
        // 0.675, t is 0.5 and s is 0.5, so the ground lies halfway to the basin floor. Basins
        // apply in list order, each blending the result of the last.
        float t = 1.0f - std::clamp((d - 0.35f) / 0.65f, 0.0f, 1.0f);
        float s = t * t * (3 - 2 * t);
        h = h + (baseHeight - b.depth - h) * s;
    }
    return h;
}

Vec3 HeightField::normalAt(float x, float z) const {
    // Half a cell of the shorter side: 100 / 48 * 0.5 is about 1.04 metres.
    float e = std::max(0.05f, std::min(width, length) / static_cast<float>(std::max(1, resolution)) * 0.5f);
    float dx = heightAt(x + e, z) - heightAt(x - e, z);
    float dz = heightAt(x, z + e) - heightAt(x, z - e);
    return glm::normalize(Vec3(-dx, 2 * e, -dz));
}

void HeightField::read(const nlohmann::json& j, LoadContext& ctx) {
    using jsonread::read;
    jsonread::warnUnknown(j,
                          {"width", "length", "resolution", "amplitude", "frequency", "octaves", "seed",
                           "baseHeight", "basins"},
                          ctx);
    read(j, "width", width, ctx);
    read(j, "length", length, ctx);
    read(j, "resolution", resolution, ctx);
    resolution = std::clamp(resolution, 1, 512);
    read(j, "amplitude", amplitude, ctx);
    read(j, "frequency", frequency, ctx);
    read(j, "octaves", octaves, ctx);
    read(j, "seed", seed, ctx);
    read(j, "baseHeight", baseHeight, ctx);
    // A basins array replaces the existing list; without one the list stays.
    if (j.contains("basins") && j["basins"].is_array()) {
        basins.clear();
        for (const auto& b : j["basins"]) {
            Basin basin;
            read(b, "center", basin.center, ctx);
            read(b, "radius", basin.radius, ctx);
            read(b, "depth", basin.depth, ctx);
            basins.push_back(basin);
        }
    }
}

}  // namespace engine
