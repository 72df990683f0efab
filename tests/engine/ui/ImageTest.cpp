/*
 * Tests how an image works out its visible part, using plain values with no world or drawing.
 * Linear fills are checked as rectangles cut from a 100 by 50 rect, radial fills as a start angle
 * and a signed sweep.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using engine::UiRect;

TEST(Image, LinearFillsShowThePartFromTheirOrigin) {
    const UiRect full{{0, 0}, {100, 50}};
    struct Case {
        ImageType type;
        FillMethod method;
        int origin;
        float amount;
        UiRect shown;
    };
    // Origin 1 fills from the far side, so a quarter of width 100 runs from 75 to 100. Amounts
    // outside 0..1 are clamped: 1.5 shows everything and -1 leaves a rect of no height. A simple
    // image ignores its amount.
    const Case cases[] = {
        {ImageType::Simple, FillMethod::Horizontal, 0, 0.25f, full},
        {ImageType::Filled, FillMethod::Horizontal, 0, 0.25f, {{0, 0}, {25, 50}}},
        {ImageType::Filled, FillMethod::Horizontal, 1, 0.25f, {{75, 0}, {100, 50}}},
        {ImageType::Filled, FillMethod::Vertical, 0, 0.25f, {{0, 0}, {100, 12.5f}}},
        {ImageType::Filled, FillMethod::Vertical, 1, 0.25f, {{0, 37.5f}, {100, 50}}},
        {ImageType::Filled, FillMethod::Horizontal, 0, 1.5f, full},
        {ImageType::Filled, FillMethod::Vertical, 0, -1, {{0, 0}, {100, 0}}},
    };
    for (const Case& c : cases) {
        Image img;
        img.imageType = c.type;
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        EXPECT_EQ(img.filledRect(full), c.shown)
            << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
    }
}

TEST(Image, RadialFillStartsAtItsOriginAndTurnsTheChosenWay) {
    Image img;
    img.imageType = ImageType::Filled;
    img.fillMethod = FillMethod::Radial360;
    img.fillOrigin = 2;
    img.setFillAmount(0.5f);
    EXPECT_EQ(img.radialStartDegrees(), 90.0f);
    // Half of 360 degrees is 180, and clockwise turns are negative.
    EXPECT_EQ(img.radialSweepDegrees(), -180.0f);
    img.fillClockwise = false;
    EXPECT_EQ(img.radialSweepDegrees(), 180.0f);
    img.fillOrigin = 0;
    EXPECT_EQ(img.radialStartDegrees(), 270.0f);
    img.setFillAmount(3);
    // The setter clamps what it stores, so 3 becomes 1.
    EXPECT_EQ(img.fillAmount, 1.0f);
}
