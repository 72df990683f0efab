/*
 * Connects the settings panel's sliders to the live SoundManager and the settings store. start
 * copies the manager's current volumes into the sliders; after that, slider changes flow the other
 * way, through the manager's setters, which also save them. Quality bypasses the manager and is
 * written directly to the store.
 */
#include "game/menus/MySettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/menus/SavedSettings.h"
#include "game/menus/SoundManager.h"
#include "game/state/Constants.h"

#include <string>

namespace game {

namespace {

// Returns null after a warning that names the calling method, so callers must test the result
// before using it.
SoundManager* liveManager(const char* caller) {
    SoundManager* manager = SoundManager::Instance.get();
    if (!manager) engine::log::warn(std::string("MySettings.") + caller + ": no SoundManager in this scene");
    return manager;
}

}  // namespace

// Reads the manager's fields rather than the store, so the sliders show the stored volumes only if
// SoundManager::onEnable has already run.
void MySettings::start() {
    SoundManager* manager = liveManager("start");
    if (!manager) return;
    // Setting a slider raises its value-changed handler, which writes the same value back: harmless.
    if (engine::Slider* s = musicSlider.get()) s->setValue(manager->MusicVolume());
    if (engine::Slider* s = soundSlider.get()) s->setValue(manager->SoundVolume());
}

void MySettings::MusicSliderValueChanged() {
    engine::Slider* slider = musicSlider.get();
    // Looked up before the slider is tested, so a missing manager is logged even when the slider
    // is missing too.
    SoundManager* manager = liveManager("MusicSliderValueChanged");
    if (slider && manager) manager->setMusicVolume(slider->value());
}

void MySettings::SoundSliderValueChanged() {
    engine::Slider* slider = soundSlider.get();
    SoundManager* manager = liveManager("SoundSliderValueChanged");
    if (slider && manager) manager->setSoundVolume(slider->value());
}

void MySettings::QualitySliderValueChanged() {
    if (engine::Slider* slider = qualitySlider.get()) {
        SavedSettings::writeFloat(SingleSceneTemplate::Constants::quality, slider->value());
    }
}

// The click plays on SoundManager's own voice, not on one owned by the panel being switched off
// here.
void MySettings::CrossButtonClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    gameObject().setActive(false);
}

void MySettings::reflect(engine::Reflection<MySettings>& r) {
    r.field("musicSlider", &MySettings::musicSlider)
        .field("soundSlider", &MySettings::soundSlider)
        .field("qualitySlider", &MySettings::qualitySlider)
        .method("MusicSliderValueChanged", &MySettings::MusicSliderValueChanged)
        .method("SoundSliderValueChanged", &MySettings::SoundSliderValueChanged)
        .method("QualitySliderValueChanged", &MySettings::QualitySliderValueChanged)
        .method("CrossButtonClicked", &MySettings::CrossButtonClicked);
}

RIDGELINE_COMPONENT(MySettings, "MySettings");

}  // namespace game
