#include "engine/render/ShadowMapTiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;

constexpr int kTile = ShadowMapTiles::kTile;

int neededCount(const ShadowMapTiles& tiles) {
    int n = 0;
    for (int y = 0; y < tiles.tilesPerSide(); ++y) {
        for (int x = 0; x < tiles.tilesPerSide(); ++x) n += tiles.needed(x, y);
    }
    return n;
}

int area(const std::vector<ShadowMapTiles::Rect>& rects) {
    int n = 0;
    for (const auto& r : rects) n += (r.x1 - r.x0) * (r.y1 - r.y0);
    return n;
}

// A view slice seen from the light: a long strip from near the map's corner across to the far one.
const std::vector<Vec2> kDiagonal{{100, 100}, {130, 70}, {1950, 1900}, {1900, 1950}};

TEST(ShadowMapTiles, AViewNeedsTheTilesItsFootprintTouchesAndNotTheRestOfItsBoundingBox) {
    ShadowMapTiles tiles;
    tiles.reset(2048);
    ASSERT_EQ(tiles.tilesPerSide(), 32);
    tiles.need(kDiagonal, 4);
    // Along the diagonal, not in the far corners of its bounding box.
    EXPECT_TRUE(tiles.needed(1, 1));
    EXPECT_TRUE(tiles.needed(15, 15));
    EXPECT_TRUE(tiles.needed(30, 30));
    EXPECT_FALSE(tiles.needed(30, 1));
    EXPECT_FALSE(tiles.needed(1, 30));
    EXPECT_FALSE(tiles.needed(0, 31));
    EXPECT_LT(neededCount(tiles), 32 * 4);
    // The margin reaches into the next tile only when the footprint comes that close to it.
    const std::vector<Vec2> square{{70, 70}, {120, 70}, {120, 120}, {70, 120}};
    tiles.need(square, 4);
    EXPECT_EQ(neededCount(tiles), 1);
    tiles.need(square, 7);
    EXPECT_EQ(neededCount(tiles), 4);
    EXPECT_TRUE(tiles.needed(0, 0));
}

TEST(ShadowMapTiles, StaleTilesAreDrawnOnceThenOnlyWhereSomethingChangedOrTheViewNewlyReaches) {
    ShadowMapTiles tiles;
    tiles.reset(2048);
    tiles.need(kDiagonal, 4);
    const std::vector<ShadowMapTiles::Rect> first = tiles.takeStale();
    ASSERT_FALSE(first.empty());
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (tiles.needed(x, y)) {
                EXPECT_TRUE(tiles.valid(x, y)) << x << ", " << y;
            }
        }
    }
    // A band's rect takes in all its rows' needed tiles, so far fewer than the whole map are drawn.
    EXPECT_LT(area(first), 32 * 32 / 3);
    EXPECT_TRUE(tiles.takeStale().empty());

    // Something moved in two tiles on the diagonal and in one the view does not need.
    tiles.invalidate({15, 15, 17, 16});
    tiles.invalidate({30, 1, 31, 2});
    const std::vector<ShadowMapTiles::Rect> moved = tiles.takeStale();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].y0, 15);
    EXPECT_EQ(moved[0].y1, 16);
    EXPECT_LE(moved[0].x0, 15);
    EXPECT_GE(moved[0].x1, 17);
    EXPECT_FALSE(tiles.valid(30, 1));
    // The view turns onto it: that tile is drawn then.
    tiles.need(std::vector<Vec2>{{30 * kTile + 10.0f, 1 * kTile + 10.0f}}, 4);
    const std::vector<ShadowMapTiles::Rect> reached = tiles.takeStale();
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(area(reached), 1);
    EXPECT_TRUE(tiles.valid(30, 1));
}

TEST(ShadowMapTiles, RectsOfTexelsOffTheMapTouchNoTiles) {
    ShadowMapTiles tiles;
    tiles.reset(1024);
    EXPECT_TRUE(tiles.tilesOf(-50, 10, -1, 20).empty());
    EXPECT_TRUE(tiles.tilesOf(1030, 10, 1100, 20).empty());
    const ShadowMapTiles::Rect clipped = tiles.tilesOf(-50, -50, 70, 10);
    EXPECT_EQ(clipped.x0, 0);
    EXPECT_EQ(clipped.y0, 0);
    EXPECT_EQ(clipped.x1, 2);
    EXPECT_EQ(clipped.y1, 1);
}

}  // namespace
