#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// The settings panel, in the menus' header and on the pause screen. Its general page holds music and
// sound volume (0 to 1), quality (0 to 2), full screen, look speed (degrees per pixel), scope speed
// and inverted pitch; its controls page the key and pad boxes and "reset to defaults". Every change is
// stored at once and takes effect at once.
class MySettings : public engine::Component {
public:
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> qualitySlider;
    engine::Ref<engine::Text> qualityText;
    engine::Ref<engine::Slider> lookSlider;
    engine::Ref<engine::Text> lookText;
    engine::Ref<engine::Slider> scopedSlider;
    engine::Ref<engine::Text> scopedText;
    engine::Ref<engine::Text> invertYText;
    engine::Ref<engine::Text> fullScreenText;
    engine::Ref<engine::GameObject> generalPage;
    engine::Ref<engine::GameObject> controlsPage;
    engine::Ref<engine::Image> generalTab;
    engine::Ref<engine::Image> controlsTab;

    // Bound to the sliders' value-changed lists; each reads its own slider.
    void MusicSliderValueChanged();
    void SoundSliderValueChanged();
    void QualitySliderValueChanged();
    void LookSliderValueChanged();
    void ScopedSliderValueChanged();
    void InvertYClicked();
    void FullScreenClicked();
    void ShowGeneral();
    void ShowControls();
    void ResetControlsClicked();
    void CrossButtonClicked();

    // Shows what is stored now; the pause screen's panel may open after the menu's changed something.
    void onEnable() override;

    static void reflect(engine::Reflection<MySettings>& r);

private:
    void showPage(bool general);
    void showValues();
};

}  // namespace game
