#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

#include <vector>

namespace game {

// Every piece of music and every interface and feedback sound goes through the scene's one manager,
// named by what it means rather than by clip. Each scene carries its own; the first one enabled while
// no other lives publishes itself as Instance.
class SoundManager : public engine::Component {
public:
    enum class Music : int { MainMenu = 0, GamePlay = 1 };
    enum class MusicState : int { Play = 0, Pause = 1, UnPause = 2, Stop = 3 };
    enum class FX : int {
        ButtonClick = 0,
        LevelFail = 1,
        LevelComplete = 2,
        Scratch = 3,
        Alert = 4,
        HeadShot = 5,
        BodyShot = 6,
        GlassBreak = 7,
        DialogBox = 8,
        Fire = 9,
        SlowMo = 10,
        Stamp = 11,
        CowHit = 12,
        Tiger_LionHit = 13,
        DeerHit = 14,
    };

    engine::Ref<engine::AudioSource> mainMenu;
    engine::Ref<engine::AudioSource> gamePlay;
    engine::Ref<engine::AudioSource> buttonClick;
    engine::Ref<engine::AudioSource> levelFail;
    engine::Ref<engine::AudioSource> levelComplete;
    engine::Ref<engine::AudioSource> scratch;
    engine::Ref<engine::AudioSource> alert;
    engine::Ref<engine::AudioSource> headShot;
    engine::Ref<engine::AudioSource> bodyShot;
    engine::Ref<engine::AudioSource> glassBreak;
    engine::Ref<engine::AudioSource> dialogBox;
    engine::Ref<engine::AudioSource> fire;
    engine::Ref<engine::AudioSource> slowMo;
    engine::Ref<engine::AudioSource> stampSound;
    // Animal death voices: 0 cow, 1 tiger or lion, 2 deer.
    std::vector<engine::Ref<engine::AudioSource>> HitSounds;
    float soundVolume = 0.8f;
    float musicVolume = 0.6f;

    static inline engine::Ref<SoundManager> Instance;

    float SoundVolume() const { return soundVolume; }
    // Stored at once; what already sounds keeps its level, the next PlayFX uses the new one.
    void setSoundVolume(float value);
    float MusicVolume() const { return musicVolume; }
    // Stored at once and applied to both music voices whatever they are doing.
    void setMusicVolume(float value);

    // Values outside the enumeration, unassigned voices and a missing Instance do nothing.
    static void PlayFX(FX fx);
    static void StopFX(FX fx);
    static void SetMusic(Music music, MusicState musicState);

    // The voice that plays `fx`, or null when it is unassigned or names no sound.
    engine::AudioSource* voiceFor(FX fx) const;
    engine::AudioSource* voiceFor(Music music) const;

    void onEnable() override;

    static void reflect(engine::Reflection<SoundManager>& r);

private:
    engine::AudioSource* hitSound(std::size_t index) const;
};

}  // namespace game
