/*
 * Draws the menu screens offscreen and checks the pictures for coarse facts, such as how much of a
 * colour they hold or whether shapes differ. shoot() lets the scene settle and captures a frame,
 * and share() and inkShare() turn it into proportions, which keeps the limits independent of the
 * picture's size. UI rectangles count y from the bottom while picture rows count from the top, so
 * positions are flipped wherever the two meet.
 */
#include "game/front/menus/SceneWorld.h"

#include "engine/render/FrameImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using SingleSceneTemplate::Constants;

namespace {

// The menu screens drawn offscreen: checked only for coarse facts; $RIDGELINE_TEST_SHOTS keeps the
// pictures for people to look at.
struct MenuScreensRenderTest : scene_world::SceneWorld {
    MenuScreensRenderTest() : SceneWorld(engine::RenderBackend::Offscreen) {}

    void SetUp() override {
        // Without a GL context nothing can be drawn, so the tests are skipped and do not fail on
        // such machines.
        if (!engine::RenderSystem::of(world())->hasGl()) GTEST_SKIP() << "no offscreen GL here";
        storeInt(Constants::WELCOME_BONUS, 1);
        storeInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
        storeInt(Constants::rateUs, 1);
        // Coins and experience give the header numbers to draw. Six unlocked levels open the Snow
        // mode but not Night.
        storeInt(Constants::coins, 2350);
        storeInt(Constants::xp, 640);
        storeInt(Constants::levelsUnlocked, 6);
    }

    engine::FrameImage shoot(const std::string& name) {
        // Two frames let a change made just before, such as a press or a scene load, reach the
        // picture.
        frames(2);
        engine::FrameImage image = engine::RenderSystem::of(world())->capture();
        // The picture is written only when the variable is set, and the result of writing is not
        // checked, so saving has no effect on the test.
        if (const char* dir = std::getenv("RIDGELINE_TEST_SHOTS"); dir && !image.empty()) {
            std::filesystem::create_directories(dir);
            const std::string path = std::string(dir) + "/" + name + ".png";
            stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4);
        }
        return image;
    }

    // Share of pixels near a colour, sampled on a grid.
    static double share(const engine::FrameImage& image, const engine::Vec3& color) {
        int hits = 0, total = 0;
        // Steps of 4 both ways look at one pixel in sixteen. For a picture of 1280 by 720 that is
        // 320 by 180, or 57600 samples, and a share of 0.002 then means about 115 of them.
        for (int y = 0; y < image.height; y += 4) {
            for (int x = 0; x < image.width; x += 4) {
                const engine::Vec4 p = image.at(x, y);
                ++total;
                // All three channels must lie within 0.16 of the colour, so one channel far off
                // rules the pixel out. Alpha plays no part.
                if (glm::all(glm::lessThan(glm::abs(engine::Vec3(p) - color), engine::Vec3(0.16f)))) ++hits;
            }
        }
        // An empty picture has a share of 0, so it fails the checks for a minimum and does not
        // divide by zero.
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
        // Set before load(), since the scene opens on the screen named here.
        game::SessionManager::screenNo() = c.screen;
        load("MenuScene");
        closeAdvert();
        const engine::FrameImage image = shoot(c.name);
        ASSERT_GT(image.width, 0);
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
        // Row 0 is the top of the picture, so this row lies 40 pixels above the bottom edge.
        const engine::Vec4 low = image.at(x, image.height - 40);
        skyish += top.b > top.r ? 1 : 0;
        grassy += low.g > low.b ? 1 : 0;
    }
    // More than half of the samples must agree. A width of 1280 gives 160 samples, so at least 81
    // are needed, which leaves room for buttons and titles in the way.
    EXPECT_GT(skyish, image.width / 8 / 2);
    EXPECT_GT(grassy, image.width / 8 / 2);
}

// Pixels of a screen rect (origin bottom-left) that differ from `background` by more than 0.15 in a channel,
// as a share of the rect, sampled every other pixel.
double inkShare(const engine::FrameImage& image, const engine::UiRect& r, const engine::Vec4& background) {
    int hits = 0, total = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); y += 2) {
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); x += 2) {
            // Flips the row: y = 0 in the rectangle is the bottom line, height - 1 in the picture.
            const engine::Vec4 p = image.at(x, image.height - 1 - y);
            ++total;
            // One channel out of range is enough to count as ink, the reverse of share(), where
            // all channels must match.
            if (glm::any(glm::greaterThan(glm::abs(engine::Vec3(p) - engine::Vec3(background)),
                                          engine::Vec3(0.15f))))
                ++hits;
        }
    }
    return total ? static_cast<double>(hits) / total : 0;
}

TEST_F(MenuScreensRenderTest, EveryDailyBonusTileShowsItsCoinAndAmount) {
    // Overrides the 0 from SetUp(), so the bonus is on offer in this test only.
    storeInt("DAILY_BONUS_DONT_SHOW_AGAIN", 1);
    load("MenuScene");
    closeAdvert();
    // The popup opens a second after the menu, so the picture has to wait for it.
    seconds(1.5f);
    const std::string panel = "Popups/Daily Bonus/Daily Bonus Popup/Panel/";
    ASSERT_TRUE(shown(panel + "Day 1")) << "the daily bonus is on offer";
    const engine::FrameImage image = shoot("menu-daily-bonus");
    for (int day = 1; day <= 7; ++day) {
        const std::string tile = panel + "Day " + std::to_string(day);
        SCOPED_TRACE(tile);
        auto rectOf = [&](const std::string& path) {
            engine::GameObject* go = find(path);
            auto* rt = go ? go->getComponent<engine::RectTransform>() : nullptr;
            // A missing object gives an empty rectangle. The width checks below then end the test
            // with a clear failure instead of following a null pointer.
            return rt ? rt->screenRect() : engine::UiRect{};
        };
        const engine::UiRect whole = rectOf(tile), coin = rectOf(tile + "/Coin"),
                             amount = rectOf(tile + "/Amount");
        ASSERT_GT(coin.width(), 0);
        ASSERT_GT(amount.width(), 0);
        // The tile's own face, between the coin and the amount.
        const engine::Vec4 face = image.at(static_cast<int>(whole.min.x + 12),
                                           image.height - 1 - static_cast<int>(amount.max.y + 4));
        EXPECT_GT(inkShare(image, coin, face), 0.3) << "the coin stands off the tile";
        EXPECT_GT(inkShare(image, amount, face), 0.02) << "the amount can be read";
        const engine::Vec4 coinMean =
            image.mean(static_cast<int>(coin.min.x), image.height - static_cast<int>(coin.max.y),
                       static_cast<int>(coin.width()), static_cast<int>(coin.height()));
        // In white or grey, red equals blue and the difference is 0. Gold has much more red than
        // blue.
        EXPECT_GT(coinMean.r - coinMean.b, 0.2f) << "the coin is gold, not a white or grey square";
    }
}

// Compares the guns by shape alone. The store is first drawn with an empty shelf, then once per
// gun, and the pixels that changed within the shelf's rectangle form that gun's mask.
TEST_F(MenuScreensRenderTest, EachGunInTheStoreHasItsOwnSilhouette) {
    game::SessionManager::screenNo() = 2;
    load("MenuScene");
    closeAdvert();
    const std::string guns = "Menu Canvas/Store/Guns";
    engine::GameObject* shelf = find(guns);
    ASSERT_TRUE(shelf);
    const engine::UiRect r = shelf->getComponent<engine::RectTransform>()->screenRect();
    // The showcase with no gun on it, to tell the picture from what lies behind it.
    std::vector<engine::GameObject*> pictures;
    for (int i = 0; i < shelf->transform().childCount(); ++i) {
        pictures.push_back(&shelf->transform().child(i)->gameObject());
    }
    std::vector<bool> wasActive;
    // The active states are kept and put back after the empty shot, so the store carries on as it
    // was and a press decides which gun is shown.
    for (engine::GameObject* g : pictures) {
        wasActive.push_back(g->activeSelf());
        g->setActive(false);
    }
    const engine::FrameImage empty = shoot("store-empty-showcase");
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->setActive(wasActive[i]);

    // y0 is the top row of the shelf in the picture, hence the flip with max.y and not min.y.
    const int x0 = static_cast<int>(r.min.x), y0 = empty.height - static_cast<int>(r.max.y);
    const int w = static_cast<int>(r.width()), h = static_cast<int>(r.height());
    std::vector<std::vector<bool>> masks;
    for (int gun = 1; gun <= 8; ++gun) {
        SCOPED_TRACE(gun);
        ASSERT_TRUE(press("TAG_BTN_STORE_GUN_" + std::to_string(gun)));
        const engine::FrameImage image = shoot("store-gun-" + std::to_string(gun));
        std::vector<bool> mask(static_cast<std::size_t>(w * h));
        int ink = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const engine::Vec4 d = image.at(x0 + x, y0 + y) - empty.at(x0 + x, y0 + y);
                // Measures the distance from the empty shelf over all three channels. The small
                // margin ignores slight differences but still catches dark parts of a gun.
                const bool on = glm::length(engine::Vec3(d)) > 0.06f;
                mask[static_cast<std::size_t>(y * w + x)] = on;
                ink += on;
            }
        }
        // At least about 2 percent of the shelf must have changed, so a blank or missing picture
        // fails here and not only in the comparison.
        EXPECT_GT(ink, w * h / 50) << "the gun is drawn";
        masks.push_back(std::move(mask));
    }
    // Outlines, not colours: any two guns differ in a good part of the area either of them covers.
    for (std::size_t a = 0; a < masks.size(); ++a) {
        // Starting at a + 1 compares each pair once: 28 pairs for 8 guns.
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            int either = 0, one = 0;
            for (std::size_t k = 0; k < masks[a].size(); ++k) {
                either += masks[a][k] || masks[b][k];
                one += masks[a][k] != masks[b][k];
            }
            // Counts the pixels covered by just one gun against those covered by either. Two masks
            // of 1000 pixels that share 800 give 400 / 1200 = 0.33 and pass; sharing 900 gives 200
            // / 1100 = 0.18 and fails. The max() avoids dividing by zero when both masks are
            // empty.
            EXPECT_GT(static_cast<double>(one) / std::max(1, either), 0.25)
                << "guns " << a + 1 << " and " << b + 1 << " share a silhouette";
        }
    }
}

}  // namespace
