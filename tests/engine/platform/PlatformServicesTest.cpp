/*
 * Checks the screen, application identity and vibration services as they behave on desktop. Screen
 * and AppIdentity keep static state that outlives a test, so the tests put the defaults back
 * before they end. Refusals and the vibration stub are observed through a log capture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/AppIdentity.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibration.h"

namespace {

using engine::AppIdentity;
using engine::Screen;

TEST(ScreenTest, AppSetsSizeAndDensityAndNonsenseIsIgnored) {
    Screen::reset();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::dpi(), 96.0f);
    Screen::setSize(1920, 1080);
    Screen::setDpi(320.0f);
    // Capturing starts after the two accepted calls, so the warnings checked below come from the
    // six refused ones.
    engine::log::Capture capture;
    Screen::setSize(0, 600);
    Screen::setSize(800, -1);
    Screen::setDpi(0.0f);
    Screen::setDpi(-5.0f);
    Screen::setDpi(std::numeric_limits<float>::infinity());
    Screen::setDpi(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(capture.contains("warn: screen")) << capture.text();
    EXPECT_TRUE(capture.contains("refused")) << capture.text();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::size(), engine::Vec2(1920, 1080));
    EXPECT_EQ(Screen::dpi(), 320.0f);
    Screen::reset();
}

TEST(ScreenTest, ResetRestoresTheDefaults) {
    Screen::setSize(800, 600);
    Screen::setDpi(480.0f);
    Screen::reset();
    EXPECT_EQ(Screen::size(), engine::Vec2(Screen::kDefaultWidth, Screen::kDefaultHeight));
    EXPECT_EQ(Screen::dpi(), Screen::kDefaultDpi);
}

TEST(AppIdentityTest, DefaultsToTheGameAndCanBeChanged) {
    EXPECT_EQ(AppIdentity::identifier(), "com.ridgeline.sniper");
    AppIdentity::setIdentifier("com.example.other");
    // An empty identifier is ignored, so the value set one line earlier must survive.
    AppIdentity::setIdentifier("");
    EXPECT_EQ(AppIdentity::identifier(), "com.example.other");
    AppIdentity::setIdentifier(AppIdentity::kDefaultIdentifier);
}

TEST(VibrationTest, DesktopVibrationOnlyLogsOneLine) {
    engine::log::Capture capture;
    engine::Vibration::vibrate();
    // Comparing the whole text, not a part of it, makes a second log line fail the test.
    EXPECT_EQ(capture.text(), "info: vibrate (no vibration on desktop)\n");
}

}  // namespace
