/*
 * Finds the stale tiles of a kept shadow map by comparing casters between frames. Each frame must
 * note() every caster before its one sweep(), which erases the entries not stamped with the
 * current number and then advances it.
 */
#include "engine/render/ShadowCasterLog.h"

namespace engine {

void ShadowCasterLog::note(const void* key, const Caster& now, ShadowMapTiles& tiles) {
    auto [it, added] = entries_.try_emplace(key, Entry{now, sweep_});
    Entry& e = it->second;
    e.sweep = sweep_;
    if (added) {
        tiles.invalidate(now.tiles);
        return;
    }
    const Caster& was = e.caster;
    // Two weak pointers share an owner when neither orders before the other.
    const bool sameMesh =
        !was.mesh.expired() && !was.mesh.owner_before(now.mesh) && !now.mesh.owner_before(was.mesh);
    if (was.model == now.model && sameMesh && was.meshVersion == now.meshVersion) return;
    // The old place must lose the shadow and the new one gain it.
    tiles.invalidate(was.tiles);
    tiles.invalidate(now.tiles);
    e.caster = now;
}

void ShadowCasterLog::sweep(ShadowMapTiles& tiles) {
    std::erase_if(entries_, [&](const auto& entry) {
        if (entry.second.sweep == sweep_) return false;
        tiles.invalidate(entry.second.caster.tiles);
        return true;
    });
    ++sweep_;
}

}  // namespace engine
