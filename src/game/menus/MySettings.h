#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Slider.h"

namespace game {

// The settings panel: music and sound volume (0 to 1) and a quality value that is only stored.
class MySettings : public engine::Component {
public:
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> qualitySlider;

    // Bound to the sliders' value-changed lists; each reads its own slider.
    void MusicSliderValueChanged();
    void SoundSliderValueChanged();
    void QualitySliderValueChanged();
    void CrossButtonClicked();

    void start() override;

    static void reflect(engine::Reflection<MySettings>& r);
};

}  // namespace game
