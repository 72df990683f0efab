/*
 * Checks the layout arithmetic that turns anchors, pivot, size and position into screen pixels,
 * with y growing upwards from the bottom-left corner. A canvas first derives a scale factor from
 * the screen, widgets are then placed in canvas units inside their parent, and the Transform's
 * scale and rotation act about the pivot. Many rects are read straight after a change with no
 * frame in between, so screenRect() has to reflect the current screen and layout by itself.
 */
#include "UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

using engine::Screen;
using engine::UiRect;
using engine::Vec2;
using ui_test::RectLayout;

namespace {

struct RectTransformTest : ui_test::UiFixture {};

// `what` is printed on failure because the reported location is inside this helper and would not
// tell which case failed. The tolerance absorbs float rounding from scaling and rotation.
void expectRect(const UiRect& got, const UiRect& want, const std::string& what) {
    EXPECT_NEAR(got.min.x, want.min.x, 1e-3f) << what;
    EXPECT_NEAR(got.min.y, want.min.y, 1e-3f) << what;
    EXPECT_NEAR(got.max.x, want.max.x, 1e-3f) << what;
    EXPECT_NEAR(got.max.y, want.max.y, 1e-3f) << what;
}

}  // namespace

TEST_F(RectTransformTest, CanvasScaleFollowsTheScreen) {
    struct Case {
        int w, h;
        float match;
        float factor;
    };
    // Match 0 follows the width ratio and match 1 the height ratio. At 1920x720 these are 1920 /
    // 1280 = 1.5 and 720 / 720 = 1. Halfway gives sqrt(1.5 * 1), about 1.225, so the blend is
    // geometric rather than the plain average of 1.25.
    const Case cases[] = {
        {1280, 720, 0, 1},
        {2560, 1440, 0, 2},
        {1920, 720, 0, 1.5f},
        {1920, 720, 1, 1},
        {1920, 720, 0.5f, std::sqrt(1.5f)},
        {640, 720, 0, 0.5f},
    };
    for (const Case& c : cases) {
        Screen::setSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
        // The canvas size is in units, so multiplying by the factor has to give back the pixels:
        // 2560 wide at factor 2 is 1280 units.
        EXPECT_NEAR(canvas->size().x * c.factor, static_cast<float>(c.w), 1e-3f);
    }
    // The last case left a 640x720 screen with a factor of 0.5, so reading 2 here shows that this
    // mode ignores the screen size.
    canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    canvas->constantScale = 2;
    EXPECT_EQ(canvas->scaleFactor(), 2.0f);
}

TEST_F(RectTransformTest, ScreenRectFromAnchorsPivotSizeAndPosition) {
    struct Case {
        const char* what;
        RectLayout layout;
        UiRect at1280x720;
    };
    // The size is the anchor box plus the size delta, and the pivot sits at its own fraction of
    // the anchor box plus the position. For "stretched with margins" that is 1280 - 40 = 1240 by
    // 720 - 20 = 700 around (640, 360). For "off-centre pivot" the pivot lands at (650, 360), with
    // a quarter of the 40 width to its left and the whole height below it, giving x 640 to 680 and
    // y 340 to 360.
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}}, {{590, 335}, {690, 385}}},
        {"top-right corner inset",
         {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10}},
         {{1070, 610}, {1270, 710}}},
        {"bottom-left offset", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {20, 30}}, {{20, 30}, {120, 130}}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}},
         {{20, 10}, {1260, 710}}},
        {"bottom bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 0}}, {{0, 0}, {1280, 80}}},
        {"off-centre pivot",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {40, 20}, {10, 0}},
         {{640, 340}, {680, 360}}},
    };
    for (const Case& c : cases) {
        engine::RectTransform* r = widget(c.what, c.layout);
        // The previous case left the screen at 2560x1440, so it has to be set back before the
        // first check.
        Screen::setSize(1280, 720);
        expectRect(r->screenRect(), c.at1280x720, std::string(c.what) + " 1280x720");
        // Twice the reference size: the canvas scales by 2 about the bottom-left origin.
        Screen::setSize(2560, 1440);
        expectRect(r->screenRect(), {c.at1280x720.min * 2.0f, c.at1280x720.max * 2.0f},
                   std::string(c.what) + " 2560x1440");
        // A tick runs the regular update, which must agree with the rect computed on demand above.
        frame();
        expectRect(r->screenRect(), {c.at1280x720.min * 2.0f, c.at1280x720.max * 2.0f},
                   std::string(c.what) + " after a frame");
        // Removed before the next case so that widgets do not pile up on the shared canvas; the
        // frame lets the destruction go through.
        world.destroy(&r->gameObject());
        frame();
    }
}

TEST_F(RectTransformTest, WiderScreenKeepsAnchoredEdges) {
    // 1920x720 with match 0: 1.5 px per unit, a 1280x480 unit canvas.
    Screen::setSize(1920, 720);
    auto* stretched = widget("stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}});
    auto* corner = widget("corner", {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10}});
    // In units the stretched rect is 20 to 1260 by 10 to 470, and times 1.5 that gives 30 to 1890
    // by 15 to 705. The margins scale with the canvas while the edges stay anchored.
    expectRect(stretched->screenRect(), {{30, 15}, {1890, 705}}, "stretched");
    expectRect(corner->screenRect(), {{1605, 555}, {1905, 705}}, "corner");
}

TEST_F(RectTransformTest, ExpandFitsTheReferenceInTheSafeAreaOfEveryShape) {
    canvas->scaleMode = engine::CanvasScaleMode::Expand;
    auto* centred = widget("centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1280, 720}, {0, 0}});
    auto* corner = widget("corner", {{1, 0}, {1, 0}, {1, 0}, {100, 50}, {0, 0}});
    corner->fit = engine::RectFit::SafeArea;
    // Parented to the small corner widget on purpose: the Screen fit must cover the whole screen
    // whatever the parent's rect is.
    auto* backdrop = widget("backdrop", &corner->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    backdrop->fit = engine::RectFit::Screen;
    struct Case {
        int w, h;
        UiRect safe;
    };
    // Edges keep 2.5% of the height; shapes wider than 16:9 keep 4.5% of the width at the sides.
    for (const Case& c : {Case{1280, 720, {{18, 18}, {1262, 702}}}, Case{800, 600, {{15, 15}, {785, 585}}},
                          Case{2400, 1080, {{108, 27}, {2292, 1053}}}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Screen::setSize(c.w, c.h);
        expectRect(Screen::safeArea(), c.safe, "safe area");
        const UiRect box = centred->screenRect();
        EXPECT_GE(box.min.x, c.safe.min.x - 1e-3f);
        EXPECT_GE(box.min.y, c.safe.min.y - 1e-3f);
        EXPECT_LE(box.max.x, c.safe.max.x + 1e-3f);
        EXPECT_LE(box.max.y, c.safe.max.y + 1e-3f);
        // The smaller of the two ratios decides the scale. At 800x600 the safe area is 770x570,
        // and 770 / 1280 is below 570 / 720, so the width fills. At 2400x1080 it is 2184x1026 and
        // the height fills.
        EXPECT_TRUE(std::abs(box.width() - c.safe.width()) < 1e-2f ||
                    std::abs(box.height() - c.safe.height()) < 1e-2f)
            << "the reference fills the safe area on one side";
        const UiRect r = corner->screenRect();
        EXPECT_NEAR(r.max.x, c.safe.max.x, 1e-3f);
        EXPECT_NEAR(r.min.y, c.safe.min.y, 1e-3f);
        expectRect(backdrop->screenRect(), {{0, 0}, {static_cast<float>(c.w), static_cast<float>(c.h)}},
                   "backdrop");
    }
}

TEST_F(RectTransformTest, NestedRectsAndTransformScale) {
    auto* panel = widget("panel", {{0, 0}, {0, 0}, {0, 0}, {400, 200}, {100, 100}});
    auto* child = widget("child", &panel->transform(), {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0}});
    expectRect(child->screenRect(), {{450, 250}, {500, 300}}, "nested");
    EXPECT_EQ(child->size(), Vec2(50, 50));

    // Scale comes from the Transform and grows about the panel's pivot; rects keep their size.
    panel->transform().setLocalScale({2, 2, 1});
    // Distances from the panel's pivot at (100, 100) double: the child's left edge goes from 450
    // to 100 + 350 * 2 = 800.
    expectRect(child->screenRect(), {{800, 400}, {900, 500}}, "scaled parent");
    EXPECT_EQ(child->size(), Vec2(50, 50));

    // Local points are measured from the child's pivot, its top-right corner at (900, 500), in
    // unscaled units: (-50, -50) pixels divided by 2 is (-25, -25).
    Vec2 local = child->screenToLocal({850, 450});
    EXPECT_NEAR(local.x, -25, 1e-3f);
    EXPECT_NEAR(local.y, -25, 1e-3f);
    Vec2 back = child->localToScreen(local);
    EXPECT_NEAR(back.x, 850, 1e-3f);
    EXPECT_NEAR(back.y, 450, 1e-3f);
    EXPECT_TRUE(child->containsScreenPoint({801, 401}));
    EXPECT_FALSE(child->containsScreenPoint({799, 450}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheWidgetAndSurvivesAResize) {
    auto* r = widget("moved", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    frame();
    // The move is an offset from the position already laid out, so the test need not know where
    // local positions are measured from. The next frame turns that offset into anchoredPosition,
    // which is what lets it survive the resize.
    engine::Vec3 p = r->transform().localPosition();
    r->transform().setLocalPosition(p + engine::Vec3(30, -20, 0));
    frame();
    EXPECT_EQ(r->anchoredPosition, Vec2(30, -20));
    expectRect(r->screenRect(), {{620, 290}, {720, 390}}, "moved");
    Screen::setSize(2560, 1440);
    expectRect(r->screenRect(), {{1240, 580}, {1440, 780}}, "moved and resized");
    EXPECT_EQ(r->anchoredPosition, Vec2(30, -20));
}

TEST_F(RectTransformTest, RotatedWidgetCornersTurnWithIt) {
    auto* r = widget("bar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50}, {0, 0}});
    r->transform().setLocalEulerAngles({0, 0, 90});
    expectRect(r->screenRect(), {{615, 260}, {665, 460}}, "rotated bounds");
    // This point is inside the turned bar but above the unrotated one, which reaches only y 385.
    // The next point is the reverse, so a hit test that ignored rotation would fail both.
    EXPECT_TRUE(r->containsScreenPoint({640, 450}));
    EXPECT_FALSE(r->containsScreenPoint({700, 360}));
}

TEST_F(RectTransformTest, SetSizeAndFillParent) {
    auto* panel = widget("panel", {{0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0}});
    auto* r = widget("strip", &panel->transform(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 0}});
    r->setSize({300, 40});
    EXPECT_EQ(r->size(), Vec2(300, 40));
    // The width stretches with the 400 wide parent, so a width of 300 is stored as -100. The
    // vertical anchors coincide, so the height is stored as it is.
    EXPECT_EQ(r->sizeDelta, Vec2(-100, 40));
    r->fillParent();
    expectRect(r->screenRect(), {{0, 0}, {400, 200}}, "filled");
}
