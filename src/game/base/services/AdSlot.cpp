/*
 * Keeps the enabled slots in a process-wide list in the order they were enabled, and offers the
 * newest one's rect.
 */
#include "game/base/services/AdSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

std::vector<AdSlot*>& enabledSlots() {
    static std::vector<AdSlot*> slots;
    return slots;
}

}  // namespace

void AdSlot::onEnable() {
    enabledSlots().push_back(this);
}

void AdSlot::onDisable() {
    // Removal is by value, so slots may close in any order; when the newest goes, the one enabled
    // before it takes over.
    std::erase(enabledSlots(), this);
}

engine::RectTransform* AdSlot::current() {
    const auto& slots = enabledSlots();
    return slots.empty() ? nullptr : slots.back()->getComponent<engine::RectTransform>();
}

RIDGELINE_COMPONENT(AdSlot, "AdSlot");

}  // namespace game
