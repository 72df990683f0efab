/*
 * Moves the zoom slider with a simulated finger, or by direct calls, and checks the handle's
 * position, the value and the events sent out. Touches travel from the scripted input through the
 * UI to the slider, with one frame run after each so that it is delivered. The slider's events are
 * static and outlive a test, so a SliderRecord subscribes for its own lifetime and only one may
 * exist at a time. Most tests run a frame before recording, which keeps the start-up announcement
 * out of their counts.
 */
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/world/weapon/SliderController.h"
#include "game/world/weapon/TouchesHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the slider's process-wide events said while a recorder lives.
struct SliderRecord {
    std::vector<float> values;
    std::vector<bool> zoomBG;
    std::vector<std::string> texts;
    int tutorials = 0;

    // The handlers are plain functions without an object, so they find the living recorder through
    // this pointer.
    static inline SliderRecord* current = nullptr;
    static void onValue(float v) { current->values.push_back(v); }
    static void onZoomBG(bool on) { current->zoomBG.push_back(on); }
    static void onText(std::string text) { current->texts.push_back(std::move(text)); }
    static void onTutorial() { ++current->tutorials; }

    // The pointer is set before subscribing, as a handler uses it without a check.
    SliderRecord() {
        current = this;
        game::SliderController::onSliderValueChange.add(&onValue);
        game::SliderController::OnSetZoomBG.add(&onZoomBG);
        game::SliderController::OnUpdateXFactor.add(&onText);
        game::SliderController::OnTutorialSliderDelegate.add(&onTutorial);
    }
    // Unsubscribes before the pointer is cleared, so no event can reach a handler that has no
    // recorder.
    ~SliderRecord() {
        game::SliderController::onSliderValueChange.remove(&onValue);
        game::SliderController::OnSetZoomBG.remove(&onZoomBG);
        game::SliderController::OnUpdateXFactor.remove(&onText);
        game::SliderController::OnTutorialSliderDelegate.remove(&onTutorial);
        current = nullptr;
    }
};

// A 300-unit track with a 30-unit handle on a 1280x720 canvas that fills a 1280x720 screen, so canvas
// units are pixels. The track's bottom is at screen height 210, its touch area is the track itself.
class ZoomSlider : public ::testing::Test {
protected:
    // Half of the canvas height minus the track's offset: 360 - 150 = 210. The finger's x is half
    // the width, 640.
    static constexpr float kBottom = 210.0f;
    static constexpr float kX = 640.0f;

    ZoomSlider() {
        // The screen state is shared by the whole process, so it is reset here and again in the
        // destructor.
        engine::Screen::reset();
        world.addSystem<engine::InputSystem>(engine::InputBindings{});
        engine::installUi(world);
        input = &engine::InputSystem::of(world)->useScriptedInput();

        engine::GameObject* canvasObj = world.createObject("Canvas");
        canvasObj->addComponent<engine::RectTransform>();
        canvasObj->addComponent<engine::Canvas>()->referenceResolution = {1280, 720};

        engine::GameObject* trackObj = world.createObject("ZoomSlider", &canvasObj->transform());
        track = trackObj->addComponent<engine::RectTransform>();
        // With the pivot at the bottom edge, anchoredPosition places the track's lower end, and
        // the track grows upwards from there.
        track->pivot = {0.5f, 0.0f};
        track->sizeDelta = {40, 300};
        track->anchoredPosition = {0, -150};
        trackObj->addComponent<engine::Image>();
        trackObj->addComponent<game::TouchesHandler>();

        handle = world.createObject("Handle", &trackObj->transform())->addComponent<engine::RectTransform>();
        // Anchor and pivot both at the bottom make anchoredPosition.y the handle's height above
        // the track's lower end: 0 at the bottom and 300 - 30 = 270 at the top.
        handle->anchorMin = handle->anchorMax = {0.5f, 0.0f};
        handle->pivot = {0.5f, 0.0f};
        handle->sizeDelta = {60, 30};
        // Deliberately off the bottom, so a test can see the slider put the handle at 0 itself.
        handle->anchoredPosition = {0, 50};

        slider = trackObj->addComponent<game::SliderController>();
        slider->handleRT = handle;
        slider->handleLeverRT = track;
    }
    ~ZoomSlider() override { engine::Screen::reset(); }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.tick(1.0f / 60);
    }
    void fingerDown(float y) {
        // The same touch id in all three helpers makes them one continuous finger.
        input->touchDown(1, {kX, y});
        frame();
    }
    void fingerTo(float y) {
        input->touchMove(1, {kX, y});
        frame();
    }
    void fingerUp(float y) {
        input->touchUp(1, {kX, y});
        frame();
    }

    engine::World world;
    engine::ScriptedInput* input = nullptr;
    engine::RectTransform* track = nullptr;
    engine::RectTransform* handle = nullptr;
    game::SliderController* slider = nullptr;
};

TEST_F(ZoomSlider, StartsAtTheBottomAndAnnouncesOneXButNoValue) {
    // Recording starts before the first frame, because the opening "1X" is sent during it.
    SliderRecord record;
    frame();
    EXPECT_FLOAT_EQ(handle->anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(slider->maxYRect, 300.0f);
    EXPECT_EQ(record.texts, std::vector<std::string>{"1X"});
    EXPECT_TRUE(record.values.empty());
}

TEST_F(ZoomSlider, TheHandleFollowsTheFingerByHowFarItMovesNotWhereItIs) {
    frame();
    SliderRecord record;
    fingerDown(kBottom + 200);  // well above the handle: no jump
    // The finger moves 100 units, so the handle does too. The value divides by the full track
    // height of 300, not by the travel of 270.
    fingerTo(kBottom + 300);
    EXPECT_FLOAT_EQ(handle->anchoredPosition.y, 100.0f);
    EXPECT_NEAR(slider->sliderValue, 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(record.zoomBG.back(), true);

    fingerTo(kBottom + 469);
    EXPECT_FLOAT_EQ(handle->anchoredPosition.y, 269.0f);
    EXPECT_NEAR(slider->sliderValue, 269.0f / 300.0f, 1e-5f) << "just under 0.9 while the handle moves";
    EXPECT_EQ(record.tutorials, 0);

    // The finger asks for far more than the track has, so the handle stops at 270. By division
    // that would be 0.9; at the stop the value is set to 1 instead, and the tutorial event is
    // sent.
    fingerTo(kBottom + 900);
    EXPECT_FLOAT_EQ(handle->anchoredPosition.y, 270.0f) << "the top of its travel";
    EXPECT_EQ(slider->sliderValue, 1.0f) << "exactly";
    EXPECT_EQ(record.tutorials, 1);
    EXPECT_EQ(record.texts.back(), "6X");

    // Past the top and straight back: the handle moves down by what the finger moves at once.
    fingerTo(kBottom + 850);
    // Movement counts from the last finger position: 900 to 850 takes 50 off 270. Counted from the
    // press it would still be 650 up and the handle would not move.
    EXPECT_FLOAT_EQ(handle->anchoredPosition.y, 220.0f);

    fingerTo(kBottom - 400);
    EXPECT_FLOAT_EQ(handle->anchoredPosition.y, 0.0f);
    EXPECT_EQ(slider->sliderValue, 0.0f);
    EXPECT_EQ(record.zoomBG.back(), false);
    EXPECT_EQ(record.texts.back(), "1X");
    fingerUp(kBottom - 400);
    EXPECT_EQ(record.values.size(), record.zoomBG.size()) << "one of each per drag event";
    EXPECT_EQ(record.values.size(), record.texts.size());
}

TEST_F(ZoomSlider, MagnificationIsTheCeilingOfValueTimesTheTopFactor) {
    struct Case {
        int factor;
        float value;
        const char* text;
    };
    frame();
    // The product is rounded up: 6 x 0.51 = 3.06 shows 4X, while 6 x 0.5 is exactly 3X. A value of
    // 0 would round to 0 but shows 1X, the lowest text.
    for (const Case c :
         {Case{6, 0.0f, "1X"}, Case{6, 0.1f, "1X"}, Case{6, 0.5f, "3X"}, Case{6, 0.51f, "4X"},
          Case{6, 1.0f, "6X"}, Case{12, 1.0f, "12X"}, Case{12, 0.3f, "4X"}, Case{7, 0.9f, "7X"}}) {
        SCOPED_TRACE(::testing::Message() << c.factor << " at " << c.value);
        // A new recorder for each case, so the text read below comes from this call.
        SliderRecord record;
        slider->sliderXFactorValue = c.factor;
        slider->setSliderValue(c.value);
        ASSERT_FALSE(record.texts.empty());
        EXPECT_EQ(record.texts.back(), c.text);
    }
}

TEST_F(ZoomSlider, ATrackWithoutHeightGivesNoValueAboveTheBottom) {
    // Set before the first frame, so the slider never sees the normal height.
    track->sizeDelta = {40, 0};
    frame();
    SliderRecord record;
    // The handlers are called directly because a track without height offers the finger no area to
    // touch.
    engine::PointerEvent e;
    e.pressPosition = e.position = {kX, kBottom};
    slider->onDragBegin(e);
    // Only the current position moves; the press position stays, as in a real drag of 100 units
    // upwards.
    e.position.y += 100;
    slider->onDrag(e);
    EXPECT_EQ(slider->sliderValue, 0.0f) << "no division by a height of 0";
    EXPECT_EQ(record.texts.back(), "1X");
}

}  // namespace
