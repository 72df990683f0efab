/*
 * Exposes the zoom field of view and the two rack hooks by name; a hook does nothing until a
 * derived weapon overrides it.
 */
#include "kit/RackWeapon.h"

namespace kit {

RackWeapon::~RackWeapon() = default;

void RackWeapon::reflect(engine::Reflection<RackWeapon>& r) {
    r.field("zoomFOV", &RackWeapon::zoomFOV)
        .method("InitializeWeapon", &RackWeapon::InitializeWeapon)
        .method("CancelWeaponPull", &RackWeapon::CancelWeaponPull);
}

RIDGELINE_COMPONENT(RackWeapon, "RackWeapon");

}  // namespace kit
