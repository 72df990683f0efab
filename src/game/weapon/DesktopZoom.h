#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace game {

class SliderController;

// Desktop players zoom with the mouse: the wheel moves the zoom slider up and down, and holding the
// "Zoom" button (the right mouse button, also the mouse-look button) raises a slider that is at the
// bottom to the last magnification used this way and drops it again on release. Both move the slider
// itself, so the scope behaves exactly as it does for a finger.
class DesktopZoom : public engine::Component {
public:
    engine::Ref<SliderController> slider;
    // Slider travel per unit of "Mouse Scroll Wheel" (a notch reads 0.1).
    float wheelStep = 1.0f;
    // Where the "Zoom" button takes the slider; the wheel moves it while the button holds the scope.
    float buttonZoomValue = 1.0f;

    void start() override;
    void update() override;

    static void reflect(engine::Reflection<DesktopZoom>& r);

private:
    bool heldIn_ = false;
};

}  // namespace game
