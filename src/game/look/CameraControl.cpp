#include "game/look/CameraControl.h"

namespace game {

void CameraControl::reflect(engine::Reflection<CameraControl>& r) {
    r.field("playerObj", &CameraControl::playerObj)
        .field("dampOriginX", &CameraControl::dampOriginX)
        .field("dampOriginY", &CameraControl::dampOriginY)
        .field("offset", &CameraControl::offset)
        .field("clipMask", &CameraControl::clipMask)
        .field("movingTime", &CameraControl::movingTime)
        .field("thirdPersonActive", &CameraControl::thirdPersonActive);
}

RIDGELINE_COMPONENT(CameraControl, "CameraControl");

}  // namespace game
