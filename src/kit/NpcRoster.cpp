/*
 * Keeps a list of NPCs without duplicates and scans it for the nearest enemy, which it hands
 * straight to the asking brain.
 */
#include "kit/NpcRoster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kit/NpcBrain.h"

#include <algorithm>

namespace kit {

void NpcRoster::add(NpcBrain& npc) {
    if (std::find(Npcs.begin(), Npcs.end(), &npc) == Npcs.end()) Npcs.emplace_back(&npc);
}

void NpcRoster::remove(NpcBrain& npc) {
    // References that have gone dead are dropped along with the NPC.
    std::erase_if(Npcs, [&npc](const engine::Ref<NpcBrain>& r) { return r.raw() == &npc || !r; });
}

NpcBrain* NpcRoster::FindClosestTarget(engine::GameObject& self, NpcBrain& brain, engine::Vec3 position,
                                       float distance, int factionNum) {
    NpcBrain* best = nullptr;
    float bestDistance = distance;
    for (const auto& ref : Npcs) {
        NpcBrain* other = ref.get();
        if (!other || &other->gameObject() == &self || other->faction() == factionNum || !other->fighting())
            continue;
        const float d = glm::distance(other->transform().position(), position);
        // The search starts at the limit itself, so an NPC exactly `distance` away counts, and of
        // two equally far the later in the list wins.
        if (d <= bestDistance) {
            bestDistance = d;
            best = other;
        }
    }
    // With nobody in reach the brain is not called; the caller sees only the null.
    if (best) brain.takeTarget(*best);
    return best;
}

void NpcRoster::reflect(engine::Reflection<NpcRoster>& r) {
    r.field("Npcs", &NpcRoster::Npcs);
}

RIDGELINE_COMPONENT(NpcRoster, "NpcRoster");

}  // namespace kit
