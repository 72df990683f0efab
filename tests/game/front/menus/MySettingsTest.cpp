/*
 * Checks that the settings panel, the sound manager and the stored values agree, whichever of them
 * a change starts from. The tests store volumes first, then create the manager and the header,
 * open the panel and move its sliders by touch or from code. Results are read back from the
 * sliders, from the manager and through a second connection to the settings file. The sound tests
 * go further and measure the loudness of the mixed output before and after a slider moves.
 */
#include "game/front/menus/MenuWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Slider.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "game/base/wallet/HeaderFooter.h"
#include "game/front/menus/MySettings.h"

#include <cmath>
#include <ostream>

namespace menus_test {
namespace {

using game::MySettings;
using game::SoundManager;
using SingleSceneTemplate::Constants;

class MySettingsTest : public MenuWorld {
protected:
    // Passes the audio options on, so that a derived fixture can ask for the loopback device
    // before the world is built.
    explicit MySettingsTest(engine::AudioOptions audio = engine::AudioOptions::nullOutput())
        : MenuWorld(audio) {}

    // The sound manager and the header, then the settings panel opened by its header button.
    void openPanel() {
        // Volumes a test wants to see on opening must be in the settings before this call, because
        // the manager is created here. The ASSERT below leaves only this helper, so the calling
        // test carries on after a failure.
        manager = instantiate("prefabs/SoundManager")->getComponent<SoundManager>();
        header = instantiate("prefabs/HeaderFooter");
        frame();
        panel = child(header, "Settings");
        tap(child(header, "Header/Settings Button"));
        ASSERT_TRUE(panel->activeSelf());
    }
    engine::Slider* slider(const std::string& row) {
        return component<engine::Slider>(panel, "Panel/General/" + row + "/Slider");
    }

    SoundManager* manager = nullptr;
    engine::GameObject* header = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(MySettingsTest, OpeningShowsTheManagersVolumesAndKeepsTheQuality) {
    engine::settings().setFloat(Constants::sound, 0.3f);
    engine::settings().setFloat(Constants::music, 0.7f);
    openPanel();
    EXPECT_FLOAT_EQ(slider("Music")->value(), 0.7f);
    EXPECT_FLOAT_EQ(slider("Sound")->value(), 0.3f);
    EXPECT_FLOAT_EQ(slider("Quality")->value(), 2.0f);
    // The quality slider shows 2 although nothing is stored, and merely opening the panel must not
    // write that value as if the player had chosen it.
    EXPECT_FALSE(engine::settings().hasKey(Constants::quality));
}

// One case: the music volume in the settings, and how many valueChanged signals opening the panel
// should raise. The slider starts at 0.4, so a stored 0.4 raises none and a stored 0.7 raises one.
struct Notify {
    float storedMusic;
    int raisedOnOpening;
};
std::ostream& operator<<(std::ostream& os, const Notify& c) {
    return os << "stored music " << c.storedMusic;
}

class SetFromCode : public MySettingsTest, public ::testing::WithParamInterface<Notify> {};

TEST_P(SetFromCode, RaisesValueChangedOnceAndNeverLoops) {
    engine::settings().setFloat(Constants::music, GetParam().storedMusic);
    manager = instantiate("prefabs/SoundManager")->getComponent<SoundManager>();
    header = instantiate("prefabs/HeaderFooter");
    panel = child(header, "Settings");
    int raised = 0;
    // The counter has to be connected before the panel is first activated, which is why this test
    // does the setup itself instead of calling openPanel().
    slider("Music")->valueChanged.connect([&raised](float) { ++raised; });

    panel->setActive(true);
    frame();
    EXPECT_EQ(raised, GetParam().raisedOnOpening) << "the slider's own value is 0.4";
    EXPECT_FLOAT_EQ(manager->MusicVolume(), GetParam().storedMusic);

    raised = 0;
    slider("Music")->setValue(0.25f);
    // Setting the same value again must stay silent. If the handler wrote back to the slider and
    // that raised another signal, the count below would exceed 1.
    slider("Music")->setValue(0.25f);
    frame();
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(manager->mainMenu->volume(), 0.25f);
    EXPECT_FLOAT_EQ(store.reopen()->getFloat(Constants::music, -1), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetFromCode, ::testing::Values(Notify{0.4f, 0}, Notify{0.7f, 1}));

TEST_F(MySettingsTest, SlidingWritesTheStoredValues) {
    openPanel();
    struct Row {
        const char* name;
        // A reference, so the row relies on the key constant outliving the loop.
        const std::string& key;
        float expected;  // a press at three quarters of the track
    };
    for (const Row& row : {Row{"Music", Constants::music, 0.75f}, Row{"Sound", Constants::sound, 0.75f},
                           Row{"Quality", Constants::quality, 1.5f}}) {
        tapAt(pointIn(child(panel, std::string("Panel/General/") + row.name + "/Slider"), {0.75f, 0.5f}));
        EXPECT_NEAR(slider(row.name)->value(), row.expected, 0.01f) << row.name;
        // Compared with the slider's actual value, not with the expected one, since the touch only
        // lands within 0.01 of it. The default of -1 lies outside the slider values used here, so
        // a missing key cannot pass.
        EXPECT_FLOAT_EQ(store.reopen()->getFloat(row.key, -1), slider(row.name)->value()) << row.name;
    }
    EXPECT_FLOAT_EQ(manager->MusicVolume(), slider("Music")->value());
    EXPECT_FLOAT_EQ(manager->SoundVolume(), slider("Sound")->value());
}

// The loopback device mixes what the voices really play, so levels can be measured.
class MySettingsSound : public MySettingsTest {
protected:
    static constexpr int kRate = 48000;
    // OpenAL glides a gain change over some tens of milliseconds.
    static constexpr double kSettle = 0.06;

    MySettingsSound() : MySettingsTest(engine::AudioOptions::loopback(kRate)) {}

    static engine::AudioClipRef steady(const std::string& name, double seconds) {
        // Constant samples make the measured loudness follow the gain alone, whatever part of the
        // clip is playing.
        std::vector<float> samples(static_cast<std::size_t>(seconds * kRate), 0.5f);
        return engine::AudioClip::fromSamples(name, std::move(samples), 1, kRate);
    }
    // Renders a frame's worth of sound per frame; returns the loudness of the last `measure` seconds.
    double listen(double seconds, double measure) {
        auto* audio = world.system<engine::AudioSystem>();
        std::vector<float> all;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frame();
            auto block = audio->renderLoopback(kRate / 60);
            all.insert(all.end(), block.begin(), block.end());
        }
        // The factor 2 counts two output channels per sample frame. For listen(0.3, 0.2), 18 ticks
        // of 800 frames give 28800 values, and the last 0.2 * 48000 * 2 = 19200 are measured, so
        // from is 9600. Asking for more than was rendered measures the whole recording.
        std::size_t from = all.size() - std::min(all.size(), static_cast<std::size_t>(measure * kRate) * 2);
        double sum = 0;
        for (std::size_t i = from; i < all.size(); ++i) sum += all[i] * all[i];
        return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, all.size() - from)));
    }
};

TEST_F(MySettingsSound, TheMusicSliderChangesThePlayingMusicAtOnce) {
    openPanel();
    manager->mainMenu->setClip(steady("steady music", 4.0));
    SoundManager::SetMusic(SoundManager::Music::MainMenu, SoundManager::MusicState::Play);
    double before = listen(0.3, 0.2);
    ASSERT_GT(before, 0.01);

    tapAt(pointIn(child(panel, "Panel/General/Music/Slider"), {0.1f, 0.5f}));
    float now = slider("Music")->value();
    ASSERT_NEAR(now, 0.1f, 0.01f);
    double after = listen(kSettle + 0.2, 0.2);
    // Loudness is proportional to volume, so moving from 0.4 to 0.1 should leave about a quarter
    // of it.
    EXPECT_NEAR(after / before, now / 0.4, 0.02) << "the default music volume is 0.4";
}

TEST_F(MySettingsSound, TheSoundSliderIsHeardFromTheNextEffectOn) {
    openPanel();
    manager->fire->setClip(steady("steady effect", 3.0));
    SoundManager::PlayFX(SoundManager::FX::Fire);
    double first = listen(0.3, 0.2);
    ASSERT_GT(first, 0.01);

    tapAt(pointIn(child(panel, "Panel/General/Sound/Slider"), {0.2f, 0.5f}));
    float now = slider("Sound")->value();
    ASSERT_NEAR(now, 0.2f, 0.01f);
    // The slider has moved, but the effect that was already playing must stay as loud as before,
    // hence a ratio of 1.
    EXPECT_NEAR(listen(kSettle + 0.2, 0.2) / first, 1.0, 0.02) << "the sounding effect keeps its level";

    SoundManager::PlayFX(SoundManager::FX::Fire);
    // The first effect was played at 0.8, so at 0.2 the ratio is 0.25. It also shows that the new
    // shot replaces the one still sounding, whose level would otherwise be added.
    EXPECT_NEAR(listen(kSettle + 0.2, 0.2) / first, now / 0.8, 0.02);
}

}  // namespace
}  // namespace menus_test
