/*
 * Checks that a slider keeps its value, its fill and handle anchors and its listeners in step,
 * whether the value comes from code or from a pointer. Each test calls build() first, which makes
 * the widget tree and attaches two listeners: a data-wired call to the Recorder and a C++ hook
 * that counts. Comparing the two shows that both routes fire equally often.
 */
#include "UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using engine::Slider;
using engine::SliderDirection;
using engine::Vec2;
using ui_test::RectLayout;

namespace {

// A 400-unit slider centred on the screen, with the usual fill area and handle area children.
struct SliderTest : ui_test::UiFixture {
    Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::RectTransform* handle = nullptr;
    // Adds up over the whole test; build() does not reset it.
    int signalled = 0;
    // Starts outside the slider's 0 to 1 range, so a value that was never delivered cannot pass
    // for a real one.
    float last = -1;

    // Overwrites the three widget pointers, so a test that builds again must first destroy the old
    // slider through them.
    void build(SliderDirection direction) {
        bool horizontal =
            direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
        engine::RectTransform* root = widget(
            "Slider",
            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, horizontal ? Vec2(400, 40) : Vec2(40, 400), {0, 0}});
        add<engine::Image>(root);
        engine::RectTransform* fillArea = widget("Fill Area", &root->transform(), {});
        fillArea->fillParent();
        fill = widget("Fill", &fillArea->transform(), {});
        fill->fillParent();
        add<engine::Image>(fill);
        engine::RectTransform* handleArea = widget("Handle Area", &root->transform(), {});
        handleArea->fillParent();
        handle = widget("Handle", &handleArea->transform(), {{0, 0}, {0, 1}, {0.5f, 0.5f}, {20, 0}, {0, 0}});
        add<engine::Image>(handle);

        slider = add<Slider>(root);
        slider->direction = direction;
        // The slider positions these two by writing their anchors, as fractions of the area around
        // each.
        slider->fillRect.reset(fill);
        slider->handleRect.reset(handle);
        // Passes the new value as the argument; Recorder.value then writes it with six decimals,
        // as in "value 0.300000".
        slider->onValueChanged.addDynamic(&recorder->gameObject(), "Recorder", "Value");
        slider->valueChanged.connect([this](float v) {
            ++signalled;
            last = v;
        });
    }
};

}  // namespace

TEST_F(SliderTest, SetFromCodeRaisesValueChangedOnce) {
    build(SliderDirection::LeftToRight);
    slider->setValue(0.3f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"value 0.300000"}));
    EXPECT_EQ(signalled, 1);
    EXPECT_FLOAT_EQ(last, 0.3f);
    // Setting the value it already has tells neither listener.
    slider->setValue(0.3f);
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(SliderTest, HandlersThatWriteTheValueBackDoNotLoop) {
    build(SliderDirection::LeftToRight);
    // Both ways a settings dialog writes back: a C++ hook and a data-wired call to SetValue.
    slider->valueChanged.connect([this](float v) { slider->setValue(v); });
    slider->onValueChanged.addDynamic(&slider->gameObject(), "Slider", "SetValue");
    // Both handlers call setValue(0.8) again from inside the notification. The value is already
    // stored by then, so the inner calls see no change and end there.
    slider->setValue(0.8f);
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(recorder->calls.size(), 1u);
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
}

TEST_F(SliderTest, ValuesAreClampedAndOnlyRealChangesNotify) {
    build(SliderDirection::LeftToRight);
    slider->setValue(5);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(signalled, 1);
    // The comparison follows the clamping: 7 becomes 1, which is already the value, so nobody is
    // notified.
    slider->setValue(7);
    EXPECT_EQ(signalled, 1);
    slider->setValueWithoutNotify(0.2f);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    EXPECT_EQ(signalled, 1);
    // The handle moves even when nobody is told.
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.2f);

    slider->minValue = 10;
    slider->maxValue = 20;
    slider->setValue(15);
    // (15 - 10) / (20 - 10) = 0.5.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    slider->setNormalizedValue(1);
    EXPECT_EQ(slider->value(), 20.0f);
}

TEST_F(SliderTest, PressingAndSlidingAlongTheTrackInEveryDirection) {
    struct Case {
        SliderDirection direction;
        Vec2 quarter;  // 25 % of the way from where the value starts
        Vec2 threeQuarters;
        Vec2 fillMin, fillMax;  // fill anchors at 0.25
        int axis;
        float handleAt;  // handle anchor at 0.25
    };
    // The track is 400 long around (640, 360), so it runs from 440 to 840 across or 160 to 560 up.
    // Left to right, 540 is (540 - 440) / 400 = 0.25. The reversed directions measure from the far
    // end, so their fill covers anchors 0.75 to 1 and the handle sits at 0.75.
    const Case cases[] = {
        {SliderDirection::LeftToRight, {540, 360}, {740, 360}, {0, 0}, {0.25f, 1}, 0, 0.25f},
        {SliderDirection::RightToLeft, {740, 360}, {540, 360}, {0.75f, 0}, {1, 1}, 0, 0.75f},
        {SliderDirection::BottomToTop, {640, 260}, {640, 460}, {0, 0}, {1, 0.25f}, 1, 0.25f},
        {SliderDirection::TopToBottom, {640, 460}, {640, 260}, {0, 0.75f}, {1, 1}, 1, 0.75f},
    };
    for (const Case& c : cases) {
        build(c.direction);
        int d = static_cast<int>(c.direction);
        // The press alone sets the value; no move is needed.
        input->touchDown(2, c.quarter);
        frame();
        EXPECT_NEAR(slider->value(), 0.25f, 1e-4f) << d;
        EXPECT_NEAR(fill->anchorMin.x, c.fillMin.x, 1e-4f) << d;
        EXPECT_NEAR(fill->anchorMin.y, c.fillMin.y, 1e-4f) << d;
        EXPECT_NEAR(fill->anchorMax.x, c.fillMax.x, 1e-4f) << d;
        EXPECT_NEAR(fill->anchorMax.y, c.fillMax.y, 1e-4f) << d;
        EXPECT_NEAR(handle->anchorMin[c.axis], c.handleAt, 1e-4f) << d;
        EXPECT_NEAR(handle->anchorMax[c.axis], c.handleAt, 1e-4f) << d;

        // Sliding past the end pins the value; the fill on screen follows the value.
        Vec2 beyondTheEnd = c.quarter + (c.threeQuarters - c.quarter) * 4.0f;
        // The last move and the release share a frame. The release at (0, 0) must not count as a
        // slide, which left to right would pull the value back to 0.
        input->touchMove(2, c.threeQuarters).nextFrame().touchMove(2, beyondTheEnd).touchUp(2, {0, 0});
        frame();
        EXPECT_NEAR(slider->value(), 0.75f, 1e-4f) << d;
        // 0.75 of the 400-unit track.
        EXPECT_NEAR(fill->screenRect().size()[c.axis], 300, 1e-2f) << d;
        frame();
        EXPECT_EQ(slider->value(), 1.0f) << d;
        EXPECT_NEAR(fill->screenRect().size()[c.axis], 400, 1e-2f) << d;
        world.destroy(&slider->gameObject());
        frame();
        recorder->calls.clear();
    }
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointerButNotCode) {
    build(SliderDirection::LeftToRight);
    slider->interactable = false;
    // (740, 360) is the 75 % point, so a slider that listened would show 0.75.
    input->touchDown(0, {740, 360}).touchUp(0, {740, 360});
    frame();
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(signalled, 0);
    slider->setValue(0.5f);
    EXPECT_EQ(signalled, 1);
}
