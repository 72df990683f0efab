#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShadowMapTiles.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

// What each caster in a kept shadow map looked like when it was last looked at, so that a frame finds the
// ones that moved, changed, came or went since, and the tiles of the map they make stale.
class ShadowCasterLog {
public:
    struct Caster {
        Mat4 model{1};
        // Held weakly: a mesh freed and another made at its address is a change.
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t meshVersion = 0;
        ShadowMapTiles::Rect tiles;  // what its bounds cover
    };

    // Forgets every caster: the map they were drawn in is gone.
    void clear() { entries_.clear(); }
    // A caster drawn into the map as it is now: the tiles it covered and covers go stale when it changed.
    void note(const void* key, const Caster& now, ShadowMapTiles& tiles);
    // The casters not noted since the last sweep have left: the tiles they covered go stale.
    void sweep(ShadowMapTiles& tiles);

private:
    struct Entry {
        Caster caster;
        std::uint64_t sweep = 0;
    };
    std::unordered_map<const void*, Entry> entries_;
    std::uint64_t sweep_ = 1;
};

}  // namespace engine
