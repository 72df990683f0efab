/*
 * Plays, stops and sets the level of the game's sounds through audio sources assigned to the
 * manager. The static calls go to Instance, turn the enumerator into a voice with voiceFor, and
 * set the volume before acting on it. The two volumes are held in the component and mirrored in
 * the settings store, from which onEnable loads them.
 */
#include "game/base/sound/SoundManager.h"

#include "engine/platform/Settings.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SavedSettings.h"

namespace game {

using SingleSceneTemplate::Constants;

namespace {

// Used when the store holds no volume yet. These win over the initial values in the class, so
// music starts at 0.4 on a new save, not at the 0.6 of the field.
constexpr float kStoredSoundDefault = 0.8f;
constexpr float kStoredMusicDefault = 0.4f;

}  // namespace

void SoundManager::setSoundVolume(float value) {
    soundVolume = value;
    SavedSettings::writeFloat(Constants::sound, value);
}

void SoundManager::setMusicVolume(float value) {
    SavedSettings::writeFloat(Constants::music, value);
    musicVolume = value;
    // Music can run for a long time, so a new level must reach the voices now; waiting for the
    // next SetMusic would leave a slider without audible effect.
    for (engine::AudioSource* voice : {mainMenu.get(), gamePlay.get()}) {
        if (voice) voice->setVolume(value);
    }
}

// A list shorter than expected gives null, which the callers treat as an unassigned voice.
engine::AudioSource* SoundManager::hitSound(std::size_t index) const {
    return index < HitSounds.size() ? HitSounds[index].get() : nullptr;
}

// The animal hits share one list, so their enumerators map to positions: CowHit (12) to 0,
// Tiger_LionHit (13) to 1 and DeerHit (14) to 2.
engine::AudioSource* SoundManager::voiceFor(FX fx) const {
    switch (fx) {
        case FX::ButtonClick:
            return buttonClick.get();
        case FX::LevelFail:
            return levelFail.get();
        case FX::LevelComplete:
            return levelComplete.get();
        case FX::Scratch:
            return scratch.get();
        case FX::Alert:
            return alert.get();
        case FX::HeadShot:
            return headShot.get();
        case FX::BodyShot:
            return bodyShot.get();
        case FX::GlassBreak:
            return glassBreak.get();
        case FX::DialogBox:
            return dialogBox.get();
        case FX::Fire:
            return fire.get();
        case FX::SlowMo:
            return slowMo.get();
        case FX::Stamp:
            return stampSound.get();
        case FX::CowHit:
            return hitSound(0);
        case FX::Tiger_LionHit:
            return hitSound(1);
        case FX::DeerHit:
            return hitSound(2);
    }
    // Reached by an integer cast to FX that matches no case, such as 99. The switch has no default
    // label, which lets compilers warn when a new enumerator is left out.
    return nullptr;
}

engine::AudioSource* SoundManager::voiceFor(Music music) const {
    switch (music) {
        case Music::MainMenu:
            return mainMenu.get();
        case Music::GamePlay:
            return gamePlay.get();
    }
    return nullptr;
}

void SoundManager::PlayFX(FX fx) {
    SoundManager* manager = Instance.get();
    if (!manager) return;
    if (engine::AudioSource* voice = manager->voiceFor(fx)) {
        // Set on each play because setSoundVolume does not touch the voices.
        voice->setVolume(manager->soundVolume);
        voice->play();
    }
}

void SoundManager::StopFX(FX fx) {
    SoundManager* manager = Instance.get();
    // Only Scratch and Alert can be stopped; StopFX(FX::Fire), for example, returns here and the
    // shot plays out.
    if (!manager || (fx != FX::Scratch && fx != FX::Alert)) return;
    if (engine::AudioSource* voice = manager->voiceFor(fx)) voice->stop();
}

void SoundManager::SetMusic(Music music, MusicState musicState) {
    SoundManager* manager = Instance.get();
    if (!manager) return;
    engine::AudioSource* voice = manager->voiceFor(music);
    if (!voice) return;
    // Applied for every state, so a voice that is paused or stopped already has the right level
    // when it resumes.
    voice->setVolume(manager->musicVolume);
    switch (musicState) {
        case MusicState::Play:
            voice->play();
            break;
        case MusicState::Pause:
            voice->pause();
            break;
        case MusicState::UnPause:
            voice->unPause();
            break;
        case MusicState::Stop:
            voice->stop();
            break;
    }
}

void SoundManager::onEnable() {
    // A later manager leaves a living Instance in place, yet still loads its own volumes below.
    if (!Instance) Instance = this;
    // Going through the setters also writes the value back, so a first run stores the defaults.
    setSoundVolume(engine::settings().getFloat(Constants::sound, kStoredSoundDefault));
    setMusicVolume(engine::settings().getFloat(Constants::music, kStoredMusicDefault));
}

// Instance is left out because it is static and set at run time. Whatever the two volume fields
// hold beforehand, onEnable replaces it.
void SoundManager::reflect(engine::Reflection<SoundManager>& r) {
    r.field("mainMenu", &SoundManager::mainMenu)
        .field("gamePlay", &SoundManager::gamePlay)
        .field("buttonClick", &SoundManager::buttonClick)
        .field("levelFail", &SoundManager::levelFail)
        .field("levelComplete", &SoundManager::levelComplete)
        .field("scratch", &SoundManager::scratch)
        .field("alert", &SoundManager::alert)
        .field("headShot", &SoundManager::headShot)
        .field("bodyShot", &SoundManager::bodyShot)
        .field("glassBreak", &SoundManager::glassBreak)
        .field("dialogBox", &SoundManager::dialogBox)
        .field("fire", &SoundManager::fire)
        .field("slowMo", &SoundManager::slowMo)
        .field("stampSound", &SoundManager::stampSound)
        .field("HitSounds", &SoundManager::HitSounds)
        .field("soundVolume", &SoundManager::soundVolume)
        .field("musicVolume", &SoundManager::musicVolume);
}

RIDGELINE_COMPONENT(SoundManager, "SoundManager");

}  // namespace game
