/*
 * Renders the menu scene offscreen and judges the pictures by how much of them is close to
 * expected colours, so small layout changes do not break the tests. SetUp prepares the save, the
 * tests bring up a screen and close its advert, and shoot captures the result. share then measures
 * one colour over the whole image, while the landscape test compares colour channels along two
 * rows.
 */
#include "game/menus/SceneWorld.h"

#include "engine/render/FrameImage.h"
#include "engine/render/RenderSystem.h"
#include "game/state/Constants.h"
#include "game/state/SessionManager.h"

#include <stb_image_write.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using SingleSceneTemplate::Constants;

namespace {

// The menu screens drawn offscreen: checked only for coarse facts; $RIDGELINE_TEST_SHOTS keeps the
// pictures for people to look at.
struct MenuScreensRenderTest : scene_world::SceneWorld {
    MenuScreensRenderTest() : SceneWorld(engine::RenderBackend::Offscreen) {}

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests below can rely on
        // having a renderer.
        if (!engine::RenderSystem::of(world())->hasGl()) GTEST_SKIP() << "no offscreen GL here";
        storeInt(Constants::WELCOME_BONUS, 1);
        storeInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
        storeInt(Constants::rateUs, 1);
        storeInt(Constants::coins, 2350);
        storeInt(Constants::xp, 640);
        // 6 lies between the two mode thresholds: the mode dialog shows Snow open and Night still
        // locked.
        storeInt(Constants::levelsUnlocked, 6);
    }

    engine::FrameImage shoot(const std::string& name) {
        // Gives the last load or press two frames to reach the picture.
        frames(2);
        engine::FrameImage image = engine::RenderSystem::of(world())->capture();
        if (const char* dir = std::getenv("RIDGELINE_TEST_SHOTS"); dir && !image.empty()) {
            std::filesystem::create_directories(dir);
            const std::string path = std::string(dir) + "/" + name + ".png";
            // Four bytes a pixel and width * 4 bytes a row: the rows are expected to follow each
            // other without padding.
            stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4);
        }
        return image;
    }

    // Share of pixels near a colour, sampled on a grid.
    static double share(const engine::FrameImage& image, const engine::Vec3& color) {
        int hits = 0, total = 0;
        // Every fourth pixel both ways is one in sixteen: a 1280 by 720 image gives 320 * 180 =
        // 57600 samples.
        for (int y = 0; y < image.height; y += 4) {
            for (int x = 0; x < image.width; x += 4) {
                const engine::Vec4 p = image.at(x, y);
                ++total;
                // All three channels must be within 0.16, and alpha is ignored. For amber that
                // means red above 0.79, green between 0.59 and 0.91 and blue between 0.04 and
                // 0.36.
                if (glm::all(glm::lessThan(glm::abs(engine::Vec3(p) - color), engine::Vec3(0.16f)))) ++hits;
            }
        }
        // An empty image gives 0 instead of dividing by zero, and so fails the minimum shares
        // asked for below.
        return total ? static_cast<double>(hits) / total : 0;
    }
};

const engine::Vec3 kAmber{0.95f, 0.75f, 0.2f};
const engine::Vec3 kButtonGreen{0.22f, 0.5f, 0.26f};

TEST_F(MenuScreensRenderTest, EachMenuScreenDrawsItsTitleAndButtons) {
    struct Case {
        const char* name;
        int screen;
    };
    for (const Case& c : {Case{"menu-main", 0}, Case{"menu-levels", 1}, Case{"menu-store", 2}}) {
        SCOPED_TRACE(c.name);
        // Set before the load, which decides from it which screen to open.
        game::SessionManager::screenNo() = c.screen;
        load("MenuScene");
        closeAdvert();
        const engine::FrameImage image = shoot(c.name);
        ASSERT_GT(image.width, 0);
        // Titles are thin strokes, so a small share is enough: 0.002 of 57600 samples is about
        // 115.
        EXPECT_GT(share(image, kAmber), 0.002) << "the amber titles";
        EXPECT_GT(share(image, kButtonGreen), 0.005) << "a green button";
    }
}

TEST_F(MenuScreensRenderTest, TheModeDialogShowsTheThreeCards) {
    load("MenuScene");
    closeAdvert();
    ASSERT_TRUE(press("TAG_BTN_MMPLAY"));
    const engine::FrameImage image = shoot("menu-modes");
    // The day card's sky, the snow card's white ridge and the night card's dark sky.
    EXPECT_GT(share(image, {0.5f, 0.7f, 0.92f}), 0.01);
    // The ridge covers far less of its card than the skies do of theirs, hence the lower limit.
    EXPECT_GT(share(image, {0.95f, 0.96f, 0.98f}), 0.002);
    EXPECT_GT(share(image, {0.03f, 0.05f, 0.14f}), 0.01);
}

TEST_F(MenuScreensRenderTest, TheMainMenuStandsOnALandscape) {
    load("MenuScene");
    closeAdvert();
    const engine::FrameImage image = shoot("menu-main-backdrop");
    // Sky above the ridge and grass below it, seen through the menu's light shade.
    int skyish = 0, grassy = 0;
    for (int x = 0; x < image.width; x += 8) {
        const engine::Vec4 top = image.at(x, image.height / 4);
        // Rows count from the top, so this one lies 40 pixels above the lower edge.
        const engine::Vec4 low = image.at(x, image.height - 40);
        // Compares channels instead of matching a colour, because the shade over the landscape
        // alters the exact values.
        skyish += top.b > top.r ? 1 : 0;
        grassy += low.g > low.b ? 1 : 0;
    }
    // One column in eight is looked at, and more than half must agree: for a width of 1280, more
    // than 80 of 160.
    EXPECT_GT(skyish, image.width / 8 / 2);
    EXPECT_GT(grassy, image.width / 8 / 2);
}

}  // namespace
