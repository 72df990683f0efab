#pragma once

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture made of shapes (circles, rounded rects, convex polygons, strokes) in its own units, y down
// as drawing programs have it. Painted at the size it is shown, it stays sharp at any screen size.
struct VectorDrawing {
    enum class Kind { Circle, Rect, Polygon, Line };
    struct Shape {
        Kind kind = Kind::Polygon;
        std::vector<Vec2> points;  // circle: centre; rect: min and max corners; polygon, line: the path
        float radius = 0;          // circle radius, rect corner rounding
        Color fill{0, 0, 0, 0};
        Color stroke{0, 0, 0, 0};
        float width = 1;  // stroke width
        bool closed = false;
    };

    Vec2 size{1, 1};
    std::vector<Shape> shapes;

    // A drawing file by data-relative name, cached; null with an error line when missing or malformed.
    static std::shared_ptr<const VectorDrawing> load(const std::string& name);
    static std::shared_ptr<const VectorDrawing> fromJson(const nlohmann::json& doc, LoadContext& ctx);
};

}  // namespace engine
