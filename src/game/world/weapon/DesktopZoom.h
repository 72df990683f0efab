#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace game {

class SliderController;

// Desktop and pad players zoom without the on-screen slider, by moving the slider itself, so the scope
// behaves exactly as it does for a finger. Holding the "Zoom" button (the right mouse button) or the
// pad's left trigger raises the scope at the magnification last chosen while holding it, and lowers it
// on release; the wheel and the "Zoom In" / "Zoom Out" buttons (the pad's shoulders) zoom in and out
// whether the scope is held, raised by the slider or down. While the scope is held it stays up at its
// lowest magnification however far out the wheel turns.
class DesktopZoom : public engine::Component {
public:
    engine::Ref<SliderController> slider;
    // Slider travel per unit of "Mouse Scroll Wheel" (a notch reads 0.1).
    float wheelStep = 1.0f;
    // Slider travel per press of "Zoom In" or "Zoom Out".
    float pressStep = 0.2f;
    // Where holding the scope takes the slider; zooming while holding moves it.
    float buttonZoomValue = 1.0f;
    // How far in the left trigger must be to hold the scope.
    float triggerThreshold = 0.5f;

    void start() override;
    void update() override;

    static void reflect(engine::Reflection<DesktopZoom>& r);

private:
    // The lowest slider value that still shows the scope.
    static constexpr float kLowestScoped = 0.01f;

    bool scopeHeld() const;
    float zoomStep() const;

    bool heldIn_ = false;
    bool wasHeld_ = false;
};

}  // namespace game
