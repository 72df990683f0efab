/*
 * Draws one gun by activating its object and deactivating the others, beginning with `firstWeapon`
 * in `start`. Slots count from 1, so lookups subtract 1 for the vector index, and `holds` keeps
 * that index in range and the gun non-null.
 */
#include "kit/WeaponRack.h"

#include "engine/core/Log.h"

namespace kit {

WeaponRack::~WeaponRack() = default;

void WeaponRack::start() {
    selectWeapon(firstWeapon);
}

bool WeaponRack::holds(int slot) const {
    return slot >= 1 && slot <= static_cast<int>(weaponOrder.size()) &&
           weaponOrder[slot - 1].get() != nullptr;
}

void WeaponRack::selectWeapon(int slot) {
    // With three guns, slot 5 falls back to slot 1. If slot 1 is empty too, nothing is activated,
    // even when slot 2 holds a gun.
    if (!holds(slot)) {
        engine::log::warnf("WeaponRack: no gun in slot {}; drawing slot 1", slot);
        slot = 1;
        if (!holds(slot)) {
            engine::log::error("WeaponRack: the rack holds no gun");
            currentWeapon = 0;
            return;
        }
    }
    switching = true;
    // The others go inactive first, so the swap does not show two guns at once.
    for (int s = 1; s <= static_cast<int>(weaponOrder.size()); ++s) {
        if (s != slot && weaponOrder[s - 1]) weaponOrder[s - 1]->setActive(false);
    }
    // Must come before `InitializeWeapon`, since `currentWeaponBehavior` finds the gun through it.
    currentWeapon = slot;
    weaponOrder[slot - 1]->setActive(true);
    if (RackWeapon* weapon = currentWeaponBehavior()) weapon->InitializeWeapon();
    switching = false;
}

engine::GameObject* WeaponRack::currentWeaponObject() const {
    return holds(currentWeapon) ? weaponOrder[currentWeapon - 1].get() : nullptr;
}

RackWeapon* WeaponRack::currentWeaponBehavior() const {
    engine::GameObject* weapon = currentWeaponObject();
    return weapon ? weapon->getComponent<RackWeapon>() : nullptr;
}

void WeaponRack::reflect(engine::Reflection<WeaponRack>& r) {
    r.field("weaponOrder", &WeaponRack::weaponOrder)
        .field("firstWeapon", &WeaponRack::firstWeapon)
        .field("switching", &WeaponRack::switching)
        .method("selectWeapon", &WeaponRack::selectWeapon);
}

RIDGELINE_COMPONENT(WeaponRack, "WeaponRack");

}  // namespace kit
