/*
 * Turns JSON into drawings made of shapes. load answers from a cache keyed by data directory and
 * name; on a first request it reads and parses the text and hands it to fromJson, which checks the
 * size and passes each entry to readShape. A bad size or shape list costs the whole drawing, while
 * a bad shape is reported and left out and the others stay. The cache has no lock, so two threads
 * must not be in load at once.
 */
#include "engine/render/VectorDrawing.h"

#include "engine/core/JsonRead.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Exactly two numbers; on failure `out` is left as it was.
bool readPoint(const nlohmann::json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Appends as it goes, so a failure leaves the points before the bad one in `out`; readShape's
// caller then drops the shape.
bool readPath(const nlohmann::json& j, std::vector<Vec2>& out) {
    if (!j.is_array()) return false;
    for (const auto& p : j) {
        Vec2 v;
        if (!readPoint(p, v)) return false;
        out.push_back(v);
    }
    return true;
}

// One shape; false (and an error line) when its geometry is missing or malformed.
bool readShape(const nlohmann::json& j, VectorDrawing::Shape& s, LoadContext& ctx) {
    using Kind = VectorDrawing::Kind;
    if (!j.is_object()) {
        ctx.error("a shape must be an object");
        return false;
    }
    jsonread::warnUnknown(
        j, {"circle", "rect", "polygon", "line", "radius", "fill", "stroke", "width", "closed"}, ctx);
    bool ok = false;
    // The first key found in this order decides the kind: a shape with both circle and rect is
    // read as a circle.
    if (j.contains("circle")) {
        s.kind = Kind::Circle;
        Vec2 c;
        ok = readPoint(j["circle"], c);
        s.points = {c};
    } else if (j.contains("rect")) {
        s.kind = Kind::Rect;
        const auto& r = j["rect"];
        ok = r.is_array() && r.size() == 4 &&
             std::all_of(r.begin(), r.end(), [](auto& v) { return v.is_number(); });
        // [10, 20, 110, 60] becomes the corners (10, 20) and (110, 60).
        if (ok) s.points = {{r[0].get<float>(), r[1].get<float>()}, {r[2].get<float>(), r[3].get<float>()}};
    } else if (j.contains("polygon")) {
        s.kind = Kind::Polygon;
        ok = readPath(j["polygon"], s.points) && s.points.size() >= 3;
    } else if (j.contains("line")) {
        s.kind = Kind::Line;
        ok = readPath(j["line"], s.points) && s.points.size() >= 2;
    }
    if (!ok) {
        ctx.error("a shape needs circle [x, y], rect [x0, y0, x1, y1], polygon or line [[x, y], ...]");
        return false;
    }
    jsonread::read(j, "radius", s.radius, ctx);
    jsonread::read(j, "fill", s.fill, ctx);
    jsonread::read(j, "stroke", s.stroke, ctx);
    jsonread::read(j, "width", s.width, ctx);
    jsonread::read(j, "closed", s.closed, ctx);
    return true;
}

}  // namespace

std::shared_ptr<const VectorDrawing> VectorDrawing::fromJson(const nlohmann::json& doc, LoadContext& ctx) {
    auto drawing = std::make_shared<VectorDrawing>();
    if (!doc.is_object()) {
        ctx.error("a drawing must be an object");
        return nullptr;
    }
    jsonread::warnUnknown(doc, {"size", "shapes"}, ctx);
    ctx.setPath("size");
    // A missing size becomes a JSON null, which readPoint refuses, so it ends in the same error as
    // a malformed one.
    if (!readPoint(doc.value("size", nlohmann::json()), drawing->size) || drawing->size.x <= 0 ||
        drawing->size.y <= 0) {
        ctx.error("needs a positive [width, height]");
        return nullptr;
    }
    // Without "shapes" the list is empty, and the drawing is valid but has nothing in it.
    const auto shapes = doc.value("shapes", nlohmann::json::array());
    if (!shapes.is_array()) {
        ctx.setPath("shapes");
        ctx.error("must be a list of shapes");
        return nullptr;
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        ctx.setPath("shapes[" + std::to_string(i) + "]");
        Shape s;
        if (readShape(shapes[i], s, ctx)) drawing->shapes.push_back(std::move(s));
    }
    // Otherwise a later message through this context would still point at the last shape.
    ctx.setPath("");
    return drawing;
}

std::shared_ptr<const VectorDrawing> VectorDrawing::load(const std::string& name) {
    // Misses are cached too, so a bad name is reported once and not on every frame that draws it.
    static std::map<std::string, std::shared_ptr<const VectorDrawing>> cache;
    // The same name under another data directory is a different entry.
    const std::string key = Resources::dataDir() + "|" + name;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const VectorDrawing> drawing;
    if (auto text = Resources::loadText(name)) {
        LoadContext ctx(name, nullptr);
        std::string error;
        if (auto doc = JsonReader::parse(*text, error)) {
            drawing = fromJson(*doc, ctx);
        } else {
            ctx.error(error);
        }
    } else {
        log::errorf("drawing '{}' not found", name);
    }
    cache[key] = drawing;
    return drawing;
}

}  // namespace engine
