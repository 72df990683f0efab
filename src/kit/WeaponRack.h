#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "kit/RackWeapon.h"

#include <vector>

namespace kit {

// The player's guns: one object per slot, slot k at weaponOrder[k - 1]. Exactly one is drawn (active)
// at a time. firstWeapon may be written by anyone until the rack's first frame, which draws it.
class WeaponRack : public engine::Component {
public:
    ~WeaponRack() override;

    std::vector<engine::Ref<engine::GameObject>> weaponOrder;
    int firstWeapon = 1;
    // The drawn slot, 0 before the first frame.
    int currentWeapon = 0;
    bool switching = false;

    void start() override;

    // Draws the gun of `slot` and puts every other one away; an empty or unknown slot draws slot 1.
    void selectWeapon(int slot);
    engine::GameObject* currentWeaponObject() const;
    // The drawn gun's weapon component, or null.
    RackWeapon* currentWeaponBehavior() const;

    static void reflect(engine::Reflection<WeaponRack>& r);

private:
    bool holds(int slot) const;
};

}  // namespace kit
