/*
 * Checks the sound manager prefab: which voice an effect starts, how volumes are stored and
 * applied, how music pauses and resumes, and which manager answers the static calls. PlayFX,
 * StopFX and SetMusic go through the shared Instance, so a manager has to be loaded before they
 * have any effect. The tests then look at its audio sources or ask which voices sound in the
 * world, ticking the world by hand where time has to pass.
 */
#include "game/front/menus/MenuWorld.h"

#include "engine/platform/Settings.h"
#include "engine/scene/SceneModule.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"

#include <optional>
#include <ostream>

namespace menus_test {
namespace {

using game::SoundManager;
using FX = SoundManager::FX;
using Music = SoundManager::Music;
using MusicState = SoundManager::MusicState;
using SingleSceneTemplate::Constants;

class SoundManagerTest : public MenuWorld {
protected:
    // Gives null when the prefab cannot be instantiated or lacks the component, so callers check
    // the result before use.
    SoundManager* load() {
        engine::GameObject* go = instantiate("prefabs/SoundManager");
        return go ? go->getComponent<SoundManager>() : nullptr;
    }
    // Real seconds pass for voices, as on a device.
    void play(double seconds) {
        // The product may fall just below a whole number, which a plain cast would cut by one
        // tick; adding 0.5 rounds instead. 0.3 s gives 18 ticks.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.tick(1.0f / 60);
    }
};

// An empty optional means that the key is not in the store before the manager loads, which is not
// the same as a stored 0.
struct StoredVolumes {
    std::optional<float> sound;
    std::optional<float> music;
    float expectSound;
    float expectMusic;
};
// GoogleTest finds this operator by argument type and uses it to describe a failing case, so it
// has to sit in the struct's own namespace.
std::ostream& operator<<(std::ostream& os, const StoredVolumes& c) {
    return os << "sound " << (c.sound ? std::to_string(*c.sound) : "absent") << ", music "
              << (c.music ? std::to_string(*c.music) : "absent");
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from SoundManagerTest.
class EnablingReadsTheStore : public SoundManagerTest, public ::testing::WithParamInterface<StoredVolumes> {};

TEST_P(EnablingReadsTheStore, AndWritesBothVolumesBack) {
    const StoredVolumes& c = GetParam();
    if (c.sound) engine::settings().setFloat(Constants::sound, *c.sound);
    if (c.music) engine::settings().setFloat(Constants::music, *c.music);
    SoundManager* manager = load();
    ASSERT_NE(manager, nullptr);

    EXPECT_FLOAT_EQ(manager->SoundVolume(), c.expectSound);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), c.expectMusic);
    // Looks at a reopened store, not at the live settings: keys that were absent must have been
    // written with their defaults. The fallback of -1 matches no expected volume.
    auto saved = store.reopen();
    ASSERT_TRUE(saved->hasKey(Constants::sound) && saved->hasKey(Constants::music));
    EXPECT_FLOAT_EQ(saved->getFloat(Constants::sound, -1), c.expectSound);
    EXPECT_FLOAT_EQ(saved->getFloat(Constants::music, -1), c.expectMusic);
    EXPECT_FLOAT_EQ(manager->mainMenu->volume(), c.expectMusic);
    EXPECT_FLOAT_EQ(manager->gamePlay->volume(), c.expectMusic);
}

// The music default is 0.4, not the field's 0.6.
INSTANTIATE_TEST_SUITE_P(Cases, EnablingReadsTheStore,
                         ::testing::Values(StoredVolumes{{}, {}, 0.8f, 0.4f},
                                           StoredVolumes{0.25f, {}, 0.25f, 0.4f},
                                           StoredVolumes{{}, 0.9f, 0.8f, 0.9f},
                                           StoredVolumes{0.0f, 0.0f, 0.0f, 0.0f}));

struct FxVoice {
    FX fx;
    const char* clip;
};
std::ostream& operator<<(std::ostream& os, const FxVoice& c) {
    return os << c.clip;
}

class EveryEffect : public SoundManagerTest, public ::testing::WithParamInterface<FxVoice> {};

TEST_P(EveryEffect, PlaysItsOwnShippedClipAndNothingElse) {
    SoundManager* manager = load();
    ASSERT_NE(manager, nullptr);
    frame();
    SoundManager::PlayFX(GetParam().fx);
    engine::AudioSource* voice = manager->voiceFor(GetParam().fx);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->clip().name(), GetParam().clip);
    // The clip's name can be right although no sound data was found for it, so the data is checked
    // on its own.
    ASSERT_NE(voice->clip().get(), nullptr) << "data/sounds holds the clip";
    EXPECT_GT(voice->clip().length(), 0.0);
    EXPECT_FLOAT_EQ(voice->volume(), 0.8f);
    EXPECT_EQ(soundingVoices(world), std::vector<std::string>{voice->gameObject().name()});
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryEffect,
    ::testing::Values(FxVoice{FX::ButtonClick, "ButtonClick"}, FxVoice{FX::LevelFail, "LevelFail"},
                      FxVoice{FX::LevelComplete, "LevelComplete"}, FxVoice{FX::Scratch, "Scratch"},
                      FxVoice{FX::Alert, "Alert"}, FxVoice{FX::HeadShot, "HeadShot"},
                      FxVoice{FX::BodyShot, "BodyShot"}, FxVoice{FX::GlassBreak, "GlassBreak"},
                      FxVoice{FX::DialogBox, "DialogBox"}, FxVoice{FX::Fire, "Fire"},
                      FxVoice{FX::SlowMo, "SlowMo"}, FxVoice{FX::Stamp, "Stamp"},
                      FxVoice{FX::CowHit, "CowHit"}, FxVoice{FX::Tiger_LionHit, "Tiger_LionHit"},
                      FxVoice{FX::DeerHit, "DeerHit"}));

// -1, 15 and 1000 match no effect, and 2 matches no music track. DeerHit then loses its voice as
// HitSounds is cut to one entry, and HeadShot as its pointer is cleared. The calls have to pass
// without a crash or a sound.
TEST_F(SoundManagerTest, ValuesOutsideTheTablesAndUnassignedVoicesAreSilent) {
    SoundManager* manager = load();
    ASSERT_NE(manager, nullptr);
    for (int value : {15, -1, 1000}) SoundManager::PlayFX(static_cast<FX>(value));
    SoundManager::SetMusic(static_cast<Music>(2), MusicState::Play);
    manager->HitSounds.resize(1);
    manager->headShot = nullptr;
    SoundManager::PlayFX(FX::DeerHit);
    SoundManager::PlayFX(FX::HeadShot);
    frame();
    EXPECT_TRUE(soundingVoices(world).empty());
}

// No prefab is loaded here, so Instance is null and the static calls have to cope with that.
TEST_F(SoundManagerTest, WithoutAManagerTheOperationsDoNothing) {
    EXPECT_EQ(SoundManager::Instance.get(), nullptr);
    SoundManager::PlayFX(FX::ButtonClick);
    SoundManager::StopFX(FX::Alert);
    SoundManager::SetMusic(Music::GamePlay, MusicState::Play);
    frame();
    EXPECT_TRUE(soundingVoices(world).empty());
}

// After 0.3 s the voice stands past 0.25. The second PlayFX sets it back to 0, and 0.1 s later it
// is near 0.1, not 0.4. The tolerance of 0.02 covers one tick of 0.0167.
TEST_F(SoundManagerTest, ASecondQuickPlayRestartsTheOneSound) {
    SoundManager* manager = load();
    ASSERT_NE(manager, nullptr);
    SoundManager::PlayFX(FX::HeadShot);
    play(0.3);
    engine::AudioSource* voice = manager->headShot.get();
    ASSERT_GT(voice->time(), 0.25);
    SoundManager::PlayFX(FX::HeadShot);
    EXPECT_LT(voice->time(), 1e-6);
    play(0.1);
    EXPECT_NEAR(voice->time(), 0.1, 0.02);
    EXPECT_EQ(soundingVoices(world), std::vector<std::string>{"HeadShot"});
}

// A voice takes the effect volume when PlayFX starts it. The setter saves the new value at once
// but leaves a voice that is already sounding alone.
TEST_F(SoundManagerTest, TheEffectVolumeReachesOnlyTheNextEffect) {
    SoundManager* manager = load();
    ASSERT_NE(manager, nullptr);
    SoundManager::PlayFX(FX::Fire);
    manager->setSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(manager->fire->volume(), 0.8f) << "what sounds keeps its level";
    EXPECT_FLOAT_EQ(store.reopen()->getFloat(Constants::sound, -1), 0.3f);
    SoundManager::PlayFX(FX::Fire);
    EXPECT_FLOAT_EQ(manager->fire->volume(), 0.3f);
}

// Unlike effects, both music voices take a new volume right away. Setting it must not wake a
// paused voice: 0.2 s later the position is still exactly the paused one.
TEST_F(SoundManagerTest, TheMusicVolumeReachesBothMusicVoicesAtOnceAndKeepsAPause) {
    SoundManager* manager = load();
    ASSERT_NE(manager, nullptr);
    SoundManager::SetMusic(Music::GamePlay, MusicState::Play);
    play(0.5);
    SoundManager::SetMusic(Music::GamePlay, MusicState::Pause);
    double pausedAt = manager->gamePlay->time();

    manager->setMusicVolume(0.15f);
    play(0.2);
    EXPECT_FLOAT_EQ(manager->gamePlay->volume(), 0.15f);
    EXPECT_FLOAT_EQ(manager->mainMenu->volume(), 0.15f);
    EXPECT_FALSE(manager->gamePlay->isPlaying());
    EXPECT_DOUBLE_EQ(manager->gamePlay->time(), pausedAt);
    EXPECT_FLOAT_EQ(store.reopen()->getFloat(Constants::music, -1), 0.15f);
}

struct ResumeCase {
    const char* label;
    MusicState before;
    bool soundsAfter;
};
std::ostream& operator<<(std::ostream& os, const ResumeCase& c) {
    return os << c.label;
}

class UnPauseMusic : public SoundManagerTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(UnPauseMusic, ContinuesOnlyWhatWasPaused) {
    SoundManager* manager = load();
    ASSERT_NE(manager, nullptr);
    SoundManager::SetMusic(Music::GamePlay, MusicState::Play);
    play(1.0);
    SoundManager::SetMusic(Music::GamePlay, GetParam().before);
    play(0.5);
    SoundManager::SetMusic(Music::GamePlay, MusicState::UnPause);
    play(0.5);
    engine::AudioSource* music = manager->gamePlay.get();
    EXPECT_EQ(music->isPlaying(), GetParam().soundsAfter);
    if (GetParam().soundsAfter) {
        EXPECT_NEAR(music->time(), 1.5, 0.05) << "from the paused position";
    }
    EXPECT_FALSE(manager->mainMenu->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnPauseMusic,
                         ::testing::Values(ResumeCase{"after pause", MusicState::Pause, true},
                                           ResumeCase{"after stop", MusicState::Stop, false}));

struct StopCase {
    FX fx;
    bool stops;
};
std::ostream& operator<<(std::ostream& os, const StopCase& c) {
    return os << static_cast<int>(c.fx);
}

class StopEffect : public SoundManagerTest, public ::testing::WithParamInterface<StopCase> {};

// No time passes between PlayFX and StopFX, so an effect that StopFX ignores is still playing when
// it is checked.
TEST_P(StopEffect, StopsOnlyTheScratchAndTheAlert) {
    SoundManager* manager = load();
    ASSERT_NE(manager, nullptr);
    SoundManager::PlayFX(GetParam().fx);
    SoundManager::StopFX(GetParam().fx);
    EXPECT_EQ(manager->voiceFor(GetParam().fx)->isPlaying(), !GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(Table, StopEffect,
                         ::testing::Values(StopCase{FX::Scratch, true}, StopCase{FX::Alert, true},
                                           StopCase{FX::ButtonClick, false},
                                           StopCase{FX::LevelComplete, false}));

// Both managers are alive in one world. The second leaves Instance alone, so static calls reach
// the first manager's voices.
TEST_F(SoundManagerTest, TheFirstLiveManagerKeepsTheInstance) {
    SoundManager* first = load();
    SoundManager* second = load();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(SoundManager::Instance.get(), first);
    SoundManager::PlayFX(FX::Alert);
    EXPECT_TRUE(first->alert->isPlaying());
    EXPECT_FALSE(second->alert->isPlaying());
}

TEST_F(SoundManagerTest, TheNextSceneManagerTakesOverWhenTheOldSceneIsGone) {
    store.dir.write("scenes/MenuScene.json", R"({"objects": [{"prefab": "prefabs/SoundManager"}]})");
    store.dir.write("scenes/GamePlayScene.json",
                    R"({"objects": [{"prefab": "prefabs/SoundManager", "name": "Gameplay Sounds"}]})");
    // The resolver turns a scene name into a file in the temporary store: MenuScene becomes
    // scenes/MenuScene.json there.
    auto& scenes = engine::installScenes(world, [this](const std::string& name) {
        return std::optional<std::filesystem::path>(store.dir / ("scenes/" + name + ".json"));
    });
    ASSERT_TRUE(scenes.loadSceneImmediately(world, "MenuScene"));
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    engine::Ref<SoundManager> menu = SoundManager::Instance;
    ASSERT_TRUE(menu);
    SoundManager::SetMusic(Music::MainMenu, MusicState::Play);

    // This only requests the change, which is carried out by the next frame, unlike
    // loadSceneImmediately above.
    ASSERT_TRUE(scenes.loadScene("GamePlayScene"));
    frame();
    EXPECT_FALSE(menu) << "the menu's manager went with its scene";
    ASSERT_TRUE(SoundManager::Instance);
    EXPECT_EQ(SoundManager::Instance->gameObject().name(), "Gameplay Sounds");
    SoundManager::PlayFX(FX::ButtonClick);
    // The menu music was playing before the change. With ButtonClick the only voice left, the
    // music must have ended with its scene.
    EXPECT_EQ(soundingVoices(world), std::vector<std::string>{"ButtonClick"});
}

}  // namespace
}  // namespace menus_test
