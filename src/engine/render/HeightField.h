#pragma once

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {

// A round dip pressed into a height field, flat at the bottom: room for a lake.
struct Basin {
    Vec2 center{0};
    float radius = 10;
    float depth = 2;
};

// Seeded rolling ground centred on the origin. The same numbers give the same ground, so physics,
// navigation and the mesh can each ask it for heights.
struct HeightField {
    float width = 100;
    float length = 100;
    int resolution = 48;  // cells along each side
    float amplitude = 6;
    float frequency = 0.025f;
    int octaves = 4;
    int seed = 1;
    float baseHeight = 0;
    std::vector<Basin> basins;

    float heightAt(float x, float z) const;
    Vec3 normalAt(float x, float z) const;

    // Keys of a data-file object override the defaults; bad values are logged through ctx.
    void read(const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
