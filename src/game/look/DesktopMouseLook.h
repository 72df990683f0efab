#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

#include <string>

namespace game {

class SmoothMouseLook;
class TouchScriptNavy;

// Desktop players expect the mouse itself to turn the view: while the "Mouse Look" button is held (the
// right mouse button), "Mouse X" and "Mouse Y" turn the look rig the way a drag would, finer while
// zoomed in the same proportion as the drag. A left-button drag on the look surface keeps the touch path
// and mouse motion is not counted twice meanwhile. Sensitivity and inverted pitch live in the settings
// store.
class DesktopMouseLook : public engine::Component {
public:
    static inline const std::string kSensitivityKey = "MouseSensitivity";
    static inline const std::string kInvertYKey = "MouseInvertY";

    engine::Ref<SmoothMouseLook> smoothMouseLook;
    engine::Ref<TouchScriptNavy> touchScriptNavy;
    // Degrees per unit of "Mouse X"/"Mouse Y" while not zoomed.
    float sensitivity = 1.0f;
    bool invertY = false;

    // Both are stored at once.
    void setSensitivity(float value);
    void setInvertY(bool value);

    void onEnable() override;
    void start() override;
    void update() override;

    static void reflect(engine::Reflection<DesktopMouseLook>& r);
};

}  // namespace game
