#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

// Which parts of a shadow map kept from frame to frame hold what its casters would draw there now, in
// square tiles of texels. A frame redraws only the tiles it needs that are not valid: those something
// moved in, and those the view newly reaches.
class ShadowMapTiles {
public:
    // Texels on a side. llvmpipe bins in tiles of this size, so clears and scissors on them stay whole.
    static constexpr int kTile = 64;
    // Tile rows drawn under one scissor: fewer rows waste less of a slanted view, more draw each caster
    // fewer times.
    static constexpr int kBandRows = 4;

    // Tiles from (x0, y0) to before (x1, y1).
    struct Rect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };

    // A map of `resolution` texels on a side with nothing valid in it.
    void reset(int resolution);
    int tilesPerSide() const { return side_; }
    // The tiles a rect of texels touches, clipped to the map.
    Rect tilesOf(float x0, float y0, float x1, float y1) const;
    // From now on the tiles that the convex hull of `points` (texels), grown by `margin` texels, touches
    // are the ones needed.
    void need(std::span<const Vec2> points, float margin);
    // What was drawn in these tiles is stale.
    void invalidate(const Rect& tiles);
    // The needed tiles that are not valid, as rects of whole bands of rows (a band's rect may take in
    // tiles that are valid or not needed); every tile of them counts as valid from now on.
    std::vector<Rect> takeStale();
    bool valid(int x, int y) const { return valid_[index(x, y)]; }
    bool needed(int x, int y) const { return needed_[index(x, y)]; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * side_ + x); }

    int side_ = 0;
    std::vector<bool> valid_;
    std::vector<bool> needed_;
};

}  // namespace engine
