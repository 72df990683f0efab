/*
 * Sets a valid size and density, tries zero and negative values, and checks that the valid ones
 * stay and a refusal is logged; the metrics are static, so reset() runs before and after.
 */
#include "engine/core/Log.h"
#include "engine/input/ScreenMetrics.h"

#include <gtest/gtest.h>

using engine::ScreenMetrics;

TEST(ScreenMetrics, RefusesSizesAndDensitiesThatLayoutsWouldDivideBy) {
    ScreenMetrics::reset();
    ScreenMetrics::setSize(1920, 1080);
    ScreenMetrics::setDpi(320);
    engine::log::Capture log;
    ScreenMetrics::setSize(0, 1080);
    ScreenMetrics::setSize(800, -1);
    ScreenMetrics::setDpi(0);
    EXPECT_EQ(ScreenMetrics::size(), engine::Vec2(1920, 1080));
    EXPECT_EQ(ScreenMetrics::dpi(), 320.0f);
    EXPECT_TRUE(log.contains("refused"));
    ScreenMetrics::reset();
    EXPECT_EQ(ScreenMetrics::width(), ScreenMetrics::kDefaultWidth);
}
