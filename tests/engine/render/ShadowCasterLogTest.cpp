/*
 * Runs a shadow caster log against a map of tiles and counts which tiles go stale. Each frame
 * notes the casters present and then sweeps, so a caster that was not noted is found to have left.
 * The tiles are marked as drawn between frames, because a new map starts out stale and would hide
 * what a change did.
 */
#include "engine/render/ShadowCasterLog.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

// The whole map needed and drawn.
void drawAll(ShadowMapTiles& tiles) {
    const float size = static_cast<float>(tiles.tilesPerSide() * ShadowMapTiles::kTile);
    tiles.need(std::vector<Vec2>{{0, 0}, {size, 0}, {size, size}, {0, size}}, 0);
    tiles.takeStale();
}

// A fully drawn map gives 0; a tile counts whether or not the view needs it.
int staleCount(const ShadowMapTiles& tiles) {
    int n = 0;
    for (int y = 0; y < tiles.tilesPerSide(); ++y) {
        for (int x = 0; x < tiles.tilesPerSide(); ++x) n += !tiles.valid(x, y);
    }
    return n;
}

// Two casters on separate tiles, so a change to one that spoils the other's tile shows. Tile rects
// leave out their upper ends: {2, 2, 3, 3} is the single tile (2, 2).
struct Scene {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    ShadowCasterLog::Caster post{glm::translate(Mat4(1), Vec3(3, 0, 0)), mesh, 0, {2, 2, 3, 3}};
    ShadowCasterLog::Caster rock{Mat4(1), mesh, 0, {8, 8, 9, 9}};
    bool rockThere = true;
};

TEST(ShadowCasterLog, TheTilesACasterCoveredAndCoversGoStaleWhenItChangesAndNoneWhenNothingDoes) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        int stale;  // tiles
        bool postTileStale, postMovedTileStale, rockTileStale;
    };
    const Case cases[] = {
        {"nothing changes", [](Scene&) {}, 0, false, false, false},
        {"the post moves to the next tile",
         [](Scene& s) {
             s.post.model = glm::translate(Mat4(1), Vec3(4, 0, 0));
             s.post.tiles = {3, 2, 4, 3};
         },
         2, true, true, false},
        {"the post moves a little within its tile",
         [](Scene& s) { s.post.model = glm::translate(Mat4(1), Vec3(3.01f, 0, 0)); }, 1, true, false, false},
        {"the post's mesh is edited", [](Scene& s) { s.post.meshVersion = 1; }, 1, true, false, false},
        {"the post gets another mesh", [](Scene& s) { s.post.mesh = std::make_shared<Mesh>(); }, 1, true,
         false, false},
        {"the rock goes", [](Scene& s) { s.rockThere = false; }, 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        ShadowMapTiles tiles;
        tiles.reset(16 * ShadowMapTiles::kTile);
        ShadowCasterLog log;
        // The addresses of these ints tell the casters apart, so they must stay the same from
        // frame to frame.
        int postKey = 0, rockKey = 0;
        auto frame = [&] {
            log.note(&postKey, s.post, tiles);
            if (s.rockThere) log.note(&rockKey, s.rock, tiles);
            log.sweep(tiles);
        };
        frame();
        drawAll(tiles);
        ASSERT_EQ(staleCount(tiles), 0);
        // Moving the post from {2, 2, 3, 3} to {3, 2, 4, 3} spoils the tile it left and the one it
        // entered, so 2 are stale.
        c.change(s);
        frame();
        EXPECT_EQ(staleCount(tiles), c.stale);
        EXPECT_EQ(!tiles.valid(2, 2), c.postTileStale);
        EXPECT_EQ(!tiles.valid(3, 2), c.postMovedTileStale);
        EXPECT_EQ(!tiles.valid(8, 8), c.rockTileStale);
    }
}

TEST(ShadowCasterLog, ACasterThatComesBackAfterLeavingIsNewAgain) {
    auto mesh = std::make_shared<Mesh>();
    ShadowMapTiles tiles;
    tiles.reset(4 * ShadowMapTiles::kTile);
    ShadowCasterLog log;
    int key = 0;
    const ShadowCasterLog::Caster caster{Mat4(1), mesh, 0, {1, 1, 2, 2}};
    log.note(&key, caster, tiles);
    log.sweep(tiles);
    drawAll(tiles);
    log.sweep(tiles);  // a frame without it
    EXPECT_FALSE(tiles.valid(1, 1));
    // Drawing again clears the staleness left by the departure. The one stale tile counted at the
    // end can then come only from the return.
    drawAll(tiles);
    log.note(&key, caster, tiles);
    log.sweep(tiles);
    EXPECT_FALSE(tiles.valid(1, 1));
    EXPECT_EQ(staleCount(tiles), 1);
}

}  // namespace
