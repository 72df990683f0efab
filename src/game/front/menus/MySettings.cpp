/*
 * Shows the stored settings on a two-page panel and writes each change back at once, with no
 * separate save step. onEnable fills the sliders from the stores; each handler then stores its new
 * value, and those for quality, look, inversion and full screen refresh the labels through
 * showValues. Volumes differ: they go through the scene's SoundManager, so without one the two
 * volume sliders have no effect.
 */
#include "game/front/menus/MySettings.h"

#include "engine/core/Log.h"
#include "game/base/sound/SoundManager.h"
#include "game/front/menus/ControlBindings.h"
#include "game/front/menus/DisplaySettings.h"
#include "game/front/menus/QualitySettings.h"
#include "game/world/look/LookSettings.h"

#include <fmt/format.h>

#include <string>

namespace game {

namespace {

const engine::Color kTabOn{0.16f, 0.36f, 0.62f, 1.0f};
const engine::Color kTabOff{0.25f, 0.28f, 0.32f, 1.0f};

// Returns null after a warning that names the calling method, so callers must test the result
// before using it.
SoundManager* liveManager(const char* caller) {
    SoundManager* manager = SoundManager::Instance.get();
    if (!manager) engine::log::warn(std::string("MySettings.") + caller + ": no SoundManager in this scene");
    return manager;
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

const char* onOff(bool on) {
    return on ? "ON" : "OFF";
}

}  // namespace

void MySettings::onEnable() {
    // Setting a volume slider raises its value-changed handler, which writes the same value back: harmless.
    if (SoundManager* manager = SoundManager::Instance.get()) {
        if (engine::Slider* s = musicSlider.get()) s->setValue(manager->MusicVolume());
        if (engine::Slider* s = soundSlider.get()) s->setValue(manager->SoundVolume());
    } else {
        // Called just for its warning, as the manager is already known to be missing; the rest of
        // the panel is still filled.
        liveManager("onEnable");
    }
    const LookSettings look = LookSettings::load();
    // These three are set without notifying, so merely opening the panel does not run the handlers
    // that store a value. The labels therefore need the showValues call below.
    if (engine::Slider* s = qualitySlider.get()) s->setValueWithoutNotify(QualitySettings::load());
    if (engine::Slider* s = lookSlider.get()) s->setValueWithoutNotify(look.sensitivity);
    if (engine::Slider* s = scopedSlider.get()) s->setValueWithoutNotify(look.scopedSensitivity);
    showValues();
    showPage(true);
}

// Reads the stores again and ignores the sliders, so the labels show what was actually kept. A
// sensitivity of 0.5 appears as "0.50" with a degree sign, and a scoped one as "0.50x".
void MySettings::showValues() {
    const LookSettings look = LookSettings::load();
    setText(qualityText, QualitySettings::label(QualitySettings::load()));
    setText(lookText, fmt::format("{:.2f}\u00b0", look.sensitivity));
    setText(scopedText, fmt::format("{:.2f}x", look.scopedSensitivity));
    setText(invertYText, onOff(look.invertY));
    setText(fullScreenText, onOff(DisplaySettings::load().fullScreen));
}

// True shows the general page and false the controls page, with the tab colours following. Each
// reference is tested on its own, so an unwired page or tab does not stop the others.
void MySettings::showPage(bool general) {
    if (engine::GameObject* page = generalPage.get()) page->setActive(general);
    if (engine::GameObject* page = controlsPage.get()) page->setActive(!general);
    if (engine::Image* tab = generalTab.get()) tab->color = general ? kTabOn : kTabOff;
    if (engine::Image* tab = controlsTab.get()) tab->color = general ? kTabOff : kTabOn;
}

// Needs both the slider and the manager; a missing manager is logged, a missing slider is passed
// over silently.
void MySettings::MusicSliderValueChanged() {
    engine::Slider* slider = musicSlider.get();
    SoundManager* manager = liveManager("MusicSliderValueChanged");
    if (slider && manager) manager->setMusicVolume(slider->value());
}

void MySettings::SoundSliderValueChanged() {
    engine::Slider* slider = soundSlider.get();
    SoundManager* manager = liveManager("SoundSliderValueChanged");
    if (slider && manager) manager->setSoundVolume(slider->value());
}

// The value must be stored before showValues, which loads it again for the label. The look and
// scoped handlers below keep the same order.
void MySettings::QualitySliderValueChanged() {
    if (engine::Slider* slider = qualitySlider.get()) QualitySettings::store(slider->value());
    showValues();
}

void MySettings::LookSliderValueChanged() {
    if (engine::Slider* slider = lookSlider.get()) LookSettings::storeSensitivity(slider->value());
    showValues();
}

void MySettings::ScopedSliderValueChanged() {
    if (engine::Slider* slider = scopedSlider.get()) LookSettings::storeScopedSensitivity(slider->value());
    showValues();
}

// Flips the stored value, not the label's, so the switch works even when invertYText is unwired.
// FullScreenClicked follows the same pattern.
void MySettings::InvertYClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    LookSettings::storeInvertY(!LookSettings::load().invertY);
    showValues();
}

void MySettings::FullScreenClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    DisplaySettings::storeFullScreen(!DisplaySettings::load().fullScreen);
    showValues();
}

void MySettings::ShowGeneral() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    showPage(true);
}

void MySettings::ShowControls() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    showPage(false);
}

void MySettings::ResetControlsClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    ControlBindings::resetToDefaults(world());
}

// Switches off the panel's own object. Nothing needs saving here, and switching it on again runs
// onEnable, which reloads the values and returns to the general page.
void MySettings::CrossButtonClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    gameObject().setActive(false);
}

// The slider and button handlers are offered here by string; as with the fields, a renamed method
// keeps its old entry until the string is changed too.
void MySettings::reflect(engine::Reflection<MySettings>& r) {
    r.field("musicSlider", &MySettings::musicSlider)
        .field("soundSlider", &MySettings::soundSlider)
        .field("qualitySlider", &MySettings::qualitySlider)
        .field("qualityText", &MySettings::qualityText)
        .field("lookSlider", &MySettings::lookSlider)
        .field("lookText", &MySettings::lookText)
        .field("scopedSlider", &MySettings::scopedSlider)
        .field("scopedText", &MySettings::scopedText)
        .field("invertYText", &MySettings::invertYText)
        .field("fullScreenText", &MySettings::fullScreenText)
        .field("generalPage", &MySettings::generalPage)
        .field("controlsPage", &MySettings::controlsPage)
        .field("generalTab", &MySettings::generalTab)
        .field("controlsTab", &MySettings::controlsTab)
        .method("MusicSliderValueChanged", &MySettings::MusicSliderValueChanged)
        .method("SoundSliderValueChanged", &MySettings::SoundSliderValueChanged)
        .method("QualitySliderValueChanged", &MySettings::QualitySliderValueChanged)
        .method("LookSliderValueChanged", &MySettings::LookSliderValueChanged)
        .method("ScopedSliderValueChanged", &MySettings::ScopedSliderValueChanged)
        .method("InvertYClicked", &MySettings::InvertYClicked)
        .method("FullScreenClicked", &MySettings::FullScreenClicked)
        .method("ShowGeneral", &MySettings::ShowGeneral)
        .method("ShowControls", &MySettings::ShowControls)
        .method("ResetControlsClicked", &MySettings::ResetControlsClicked)
        .method("CrossButtonClicked", &MySettings::CrossButtonClicked);
}

RIDGELINE_COMPONENT(MySettings, "MySettings");

}  // namespace game
