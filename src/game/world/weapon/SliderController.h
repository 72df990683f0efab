#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace game {

// The scope zoom slider: a handle dragged up and down its track turns into a value from 0 (bottom) to
// 1 (top) and a magnification text. The drag is relative: the handle moves as far as the finger does,
// wherever on the touch area the finger went down. sliderXFactorValue is the top magnification of the
// equipped sniper gun, which the level controller sets before the level starts.
class SliderController : public engine::Component {
public:
    static inline engine::Event<void(float)> onSliderValueChange;
    // True while the slider is above the bottom.
    static inline engine::Event<void(bool)> OnSetZoomBG;
    // The zoom text to show, e.g. "6X".
    static inline engine::Event<void(std::string)> OnUpdateXFactor;
    static inline engine::Event<void()> OnTutorialSliderDelegate;

    // The handle sits on its track with both its anchor and its pivot at the bottom, so that its
    // anchored height is its height above the bottom of the track.
    engine::Ref<engine::RectTransform> handleRT;
    engine::Ref<engine::RectTransform> handleLeverRT;
    int sliderXFactorValue = 6;
    float maxYRect = 0;
    float sliderValue = 0;
    float prevPosY = 0;

    void onDragBegin(engine::PointerEvent data);
    void onDrag(engine::PointerEvent data);
    void updateSliderXFactorText();
    // Moves the handle to a value, as a drag to that height would; for the desktop's wheel and button.
    void setSliderValue(float value);
    // The magnification n of "nX" at a slider value.
    int xFactorAt(float value) const;

    void onEnable() override;
    void onDisable() override;
    void start() override;

    static void reflect(engine::Reflection<SliderController>& r);

private:
    // The pointer's height above the bottom of the track, in the track's units.
    float pointerHeight(engine::Vec2 screen);
    float handleHeight() const;
    // The top of the handle's travel.
    float travel() const;
    // Places the handle, works out the value and announces both.
    void moveHandleTo(float height);
};

}  // namespace game
