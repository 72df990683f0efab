/*
 * Checks how the frame time readout is worded, smoothed and placed. One test calls the formatter
 * directly; the other ticks a small world with a label attached and reads back the smoothed time,
 * the text and the layout.
 */
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/devtools/FPSDisplay.h"

#include <gtest/gtest.h>

namespace {

using SingleSceneTemplate::FPSDisplay;

TEST(FPSDisplayTest, TheReadoutShowsMillisecondsWithOneDecimalAndWholeFramesPerSecond) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 1/60 s is 16.67 ms, shown as 16.7; 1 / 0.0333 is 30.03, shown as 30.
    for (const Case& c : {Case{0.1f, "100.0 ms (10 fps)"}, Case{1.0f / 60, "16.7 ms (60 fps)"},
                          Case{0.0333f, "33.3 ms (30 fps)"}, Case{0.25f, "250.0 ms (4 fps)"}}) {
        EXPECT_EQ(FPSDisplay::format(c.seconds), c.text);
    }
}

TEST(FPSDisplayTest, TheFrameTimeIsSmoothedAndTheLabelSitsBelowTheTopLeftCorner) {
    engine::Screen::setSize(1280, 720);
    engine::World world;
    engine::GameObject* go = world.createObject("FPS");
    auto* fps = go->addComponent<FPSDisplay>();
    engine::GameObject* labelObject = world.createObject("Label", &go->transform());
    auto* rect = labelObject->addComponent<engine::RectTransform>();
    fps->label = labelObject->addComponent<engine::Text>();

    world.tick(1.0f / 60);
    // Smoothing starts from 0.1 and closes a tenth of the gap per tick: 0.1 - 0.0833 * 0.1 =
    // 0.0917.
    EXPECT_NEAR(fps->deltaTime, 0.1f + (1.0f / 60 - 0.1f) * 0.1f, 1e-6);
    // The gap shrinks by a factor of 0.9 per tick, so 200 more leave almost nothing of it.
    for (int i = 0; i < 200; ++i) world.tick(1.0f / 60);
    EXPECT_NEAR(fps->deltaTime, 1.0f / 60, 1e-4);
    EXPECT_EQ(fps->label->text, "16.7 ms (60 fps)");
    // 720 pixels high: the font is 4 % of it and the label 2 %, 128 pixels in from the top left.
    EXPECT_EQ(fps->label->fontSize, 28);
    // Fractions are dropped: 4 % of 720 is 28.8 and gives 28, 2 % is 14.4 and gives 14.
    EXPECT_EQ(rect->sizeDelta, engine::Vec2(1280, 14));
    EXPECT_EQ(rect->anchoredPosition, engine::Vec2(128, -128));
    EXPECT_EQ(rect->anchorMin, engine::Vec2(0, 1));
}

}  // namespace
