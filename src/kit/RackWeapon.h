#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace kit {

// What the weapon rack and the sight zoom need of a gun: the field of view its scope zooms to, and the
// hooks the rack calls when it draws or puts away the gun. The game's weapon derives from it.
class RackWeapon : public engine::Component {
public:
    ~RackWeapon() override;

    float zoomFOV = 60.0f;

    // The rack drew this gun.
    virtual void InitializeWeapon() {}
    // The rack put this gun away before it finished coming up.
    virtual void CancelWeaponPull() {}

    static void reflect(engine::Reflection<RackWeapon>& r);
};

}  // namespace kit
