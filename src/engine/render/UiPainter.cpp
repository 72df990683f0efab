/*
 * Turns UI nodes into ImGui draw commands in list order, so later nodes cover earlier ones. An
 * image becomes a vector drawing, a radial fan or a quad, while text is placed by TextLayout and
 * drawn line by line. Preparing walks the same nodes beforehand and requests the drawings and
 * faces that painting will use. Sprites are held from one paint to the next through two maps that
 * swap at the end of each paint.
 */
#include "engine/render/UiPainter.h"

#include "engine/render/FontFaces.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/VectorDrawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPressedShade = 0.78f;
constexpr float kDisabledAlpha = 0.5f;

ImU32 toImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                                 std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

// The colour a widget shows: pressed and non-interactable controls are shaded like a colour-tint button.
Color stateColor(const UiNode& node, Color c) {
    // Only buttons have a pressed look. A node whose target is neither a button nor a slider, or
    // is null, keeps its colour.
    bool pressed = false, disabled = false;
    if (auto* b = dynamic_cast<const Button*>(node.target)) {
        pressed = b->isPressed();
        disabled = !b->interactable;
    } else if (auto* s = dynamic_cast<const Slider*>(node.target)) {
        disabled = !s->interactable;
    }
    // The two effects add up for a disabled control: opaque white becomes 0.78 grey at half alpha.
    if (pressed || disabled) c = {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
    if (disabled) c.a *= kDisabledAlpha;
    return c;
}

struct Painter {
    const UiNode& node;
    float screenHeight;

    // Applies the node's whole transform, then flips y, as toScreen counts up from the bottom and
    // ImGui down from the top.
    ImVec2 toIm(Vec2 local) const {
        Vec4 p = node.toScreen * Vec4(local, 0, 1);
        return ImVec2(p.x, screenHeight - p.y);
    }
};

// Where a ray from the centre of r at this angle leaves the rect.
Vec2 rectEdge(const UiRect& r, float degrees) {
    Vec2 c = r.center();
    Vec2 half = r.size() * 0.5f;
    Vec2 d(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    // Distances along the ray to the vertical and the horizontal sides; the nearer one is where it
    // leaves. In a 200 by 100 rect, 45 degrees gives about 141 and 71, so it leaves through the
    // top. A ray parallel to a pair of sides gets a huge distance, so the other pair decides.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

// A wedge of r from start sweeping (signed) degrees, as a triangle fan with the rect's corners kept.
std::vector<Vec2> radialOutline(const UiRect& r, float start, float sweep) {
    std::vector<float> angles{start};
    Vec2 half = r.size() * 0.5f;
    // Corners sit on the diagonals only in a square: a 200 by 100 rect has its first at about 26.6
    // degrees.
    float cornerA = glm::degrees(std::atan2(half.y, half.x));
    float corners[] = {cornerA, 180 - cornerA, 180 + cornerA, 360 - cornerA};
    const float step = 6.0f;
    // Steps are at most 6 degrees, so a sweep of -90 takes 15. A sweep of 0 takes none and leaves
    // one point, too few for paintImage to draw.
    int n = static_cast<int>(std::ceil(std::abs(sweep) / step));
    for (int i = 1; i <= n; ++i)
        angles.push_back(start + sweep * static_cast<float>(i) / static_cast<float>(n));
    // Each corner inside the sweep becomes a vertex too, so the wedge never cuts across a corner.
    for (float c : corners) {
        // The sweep may run outside 0 to 360, so each corner is tried in neighbouring turns too.
        // From 90 sweeping -360, the corner at 315 is met as -45.
        for (int k = -1; k <= 2; ++k) {
            float a = c + 360.0f * static_cast<float>(k);
            bool inside = sweep >= 0 ? (a > start && a < start + sweep) : (a < start && a > start + sweep);
            if (inside) angles.push_back(a);
        }
    }
    // The corners were appended after the steps, so sorting puts them in their places along the
    // rim. A negative sweep is then reversed to run from its start again.
    std::sort(angles.begin(), angles.end());
    if (sweep < 0) std::reverse(angles.begin(), angles.end());
    std::vector<Vec2> pts;
    for (float a : angles) pts.push_back(rectEdge(r, a));
    return pts;
}

Color tinted(const Color& a, const Color& tint) {
    return {a.r * tint.r, a.g * tint.g, a.b * tint.b, a.a * tint.a};
}

// The drawing fitted into r keeping its proportions, centred, each shape's colour times the tint.
void paintDrawing(const VectorDrawing& d, const UiRect& r, const Color& tint, const Painter& p,
                  ImDrawList& list) {
    // The smaller ratio fits both ways: a 100 by 50 drawing in a 200 by 200 rect is scaled by 2
    // and leaves 50 free above and below.
    const float fit = std::min(r.width() / d.size.x, r.height() / d.size.y);
    const Vec2 origin = r.center() - d.size * fit * 0.5f;
    // ImGui takes radii and line widths in pixels, which `at` does not convert. This factor does,
    // using the length of the node's x axis, so it stands for both directions.
    const float pixels = fit * glm::length(Vec2(p.node.toScreen[0]));
    // Drawing coordinates count y down from the top, node coordinates up, hence the flip.
    auto at = [&](Vec2 v) { return p.toIm(origin + Vec2(v.x, d.size.y - v.y) * fit); };
    std::vector<ImVec2> path;
    for (const VectorDrawing::Shape& s : d.shapes) {
        const Color fill = tinted(s.fill, tint), stroke = tinted(s.stroke, tint);
        // Tested after tinting, so a part whose tinted alpha is zero issues no draw call.
        const bool filled = fill.a > 0, stroked = stroke.a > 0 && s.width > 0;
        const float width = s.width * pixels;
        switch (s.kind) {
            case VectorDrawing::Kind::Circle: {
                const float radius = s.radius * pixels;
                if (filled) list.AddCircleFilled(at(s.points[0]), radius, toImColor(fill));
                if (stroked) list.AddCircle(at(s.points[0]), radius, toImColor(stroke), 0, width);
                break;
            }
            case VectorDrawing::Kind::Rect: {
                ImVec2 a = at(s.points[0]), b = at(s.points[1]);
                // The transform and the flip can swap the corners, while ImGui wants the upper
                // left one first.
                ImVec2 lo(std::min(a.x, b.x), std::min(a.y, b.y)), hi(std::max(a.x, b.x), std::max(a.y, b.y));
                if (filled) list.AddRectFilled(lo, hi, toImColor(fill), s.radius * pixels);
                if (stroked) list.AddRect(lo, hi, toImColor(stroke), s.radius * pixels, 0, width);
                break;
            }
            case VectorDrawing::Kind::Polygon:
            case VectorDrawing::Kind::Line: {
                path.clear();
                for (Vec2 v : s.points) path.push_back(at(v));
                const int n = static_cast<int>(path.size());
                // A line is never filled, even with a fill colour. AddConvexPolyFilled expects a
                // convex outline, so a concave shape has to come as several polygons.
                if (filled && s.kind == VectorDrawing::Kind::Polygon)
                    list.AddConvexPolyFilled(path.data(), n, toImColor(fill));
                const bool closed = s.closed || s.kind == VectorDrawing::Kind::Polygon;
                if (stroked)
                    list.AddPolyline(path.data(), n, toImColor(stroke), closed ? ImDrawFlags_Closed : 0,
                                     width);
                break;
            }
        }
    }
}

}  // namespace

UiPainter::UiPainter(const ImGuiLayer& fonts, TextureResolver textures, FaceTextureResolver faceTextures)
    : fonts_(fonts), textures_(std::move(textures)), faceTextures_(std::move(faceTextures)) {}

void UiPainter::paint(const std::vector<UiNode>& nodes, ImDrawList& list, float screenHeight) const {
    for (const UiNode& node : nodes) {
        if (!node.graphic || !node.graphic->isActiveAndEnabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(node.graphic)) {
            paintImage(node, *image, list, screenHeight);
        } else if (auto* text = dynamic_cast<const Text*>(node.graphic)) {
            paintText(node, *text, list, screenHeight);
        }
    }
    // What this paint used becomes the set the next one looks in, and sprites it did not use lose
    // the painter's hold on them. Each call therefore counts as a whole frame: painting two lists
    // in turn would drop the first one's sprites.
    shown_.swap(showing_);
    showing_.clear();
}

std::shared_ptr<Texture> UiPainter::sprite(const std::string& name) const {
    // Looking the name up adds an empty entry, filled from the last paint if possible and loaded
    // otherwise. A load that gave null is carried over as well, so the next paint does not try the
    // file again.
    auto& texture = showing_[name];
    if (!texture) {
        auto last = shown_.find(name);
        texture = last != shown_.end() ? last->second : Texture::load(name);
    }
    return texture;
}

// Skips the same nodes as paint and ignores the results, since the calls are made for the loading
// they do. Sizes and weights come from the TextLayout helpers that layout uses, so the faces
// match. Sprites are not requested here.
void UiPainter::prepare(const std::vector<UiNode>& nodes) {
    for (const UiNode& node : nodes) {
        if (!node.graphic || !node.graphic->isActiveAndEnabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(node.graphic)) {
            if (!image->drawing.empty()) VectorDrawing::load(image->drawing);
        } else if (auto* text = dynamic_cast<const Text*>(node.graphic)) {
            const float pixels = TextLayout::pixelSizeOf(node, *text);
            if (!text->text.empty()) FontFaces::face(ImGuiLayer::facePixels(pixels), TextLayout::bold(*text));
        }
    }
}

void UiPainter::paintFocusRing(const UiRect& r, ImDrawList& list, float screenHeight) const {
    constexpr float kGap = 4.0f;
    constexpr float kThickness = 4.0f;
    // The rect's max.y is its top on screen: at a height of 1080, a rect from y 100 to 150 gets a
    // ring from 926 to 984.
    const ImVec2 topLeft(r.min.x - kGap, screenHeight - r.max.y - kGap);
    const ImVec2 bottomRight(r.max.x + kGap, screenHeight - r.min.y + kGap);
    list.AddRect(topLeft, bottomRight, IM_COL32(255, 214, 64, 255), 6.0f, 0, kThickness);
}

void UiPainter::paintImage(const UiNode& node, const Image& image, ImDrawList& list,
                           float screenHeight) const {
    Color c = stateColor(node, image.color);
    // Leaves before any sprite is asked for, so an invisible image does not keep its texture held.
    if (c.a <= 0 || image.visibleFraction() <= 0) return;
    ImU32 col = toImColor(c);
    Painter p{node, screenHeight};
    const UiRect& full = node.localRect;
    // A drawing takes precedence over a sprite and is shown whole at any visible fraction above
    // zero. If it cannot be loaded, nothing is drawn.
    if (!image.drawing.empty()) {
        if (auto drawing = VectorDrawing::load(image.drawing)) paintDrawing(*drawing, full, c, p, list);
        return;
    }
    ImTextureID tex = nullptr;
    if (!image.sprite.empty() && textures_) tex = textures_(sprite(image.sprite));
    // Without a sprite, vertices sample the font atlas's white pixel and show the plain colour.
    // This relies on the list's current texture being that atlas.
    ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    auto uvOf = [&](Vec2 local) {
        if (!tex) return white;
        // Measured against the full rect, so a partly filled image shows part of the sprite and
        // does not squeeze it. v is flipped because textures store their top row first, and the
        // lower bound avoids dividing by a zero size.
        Vec2 f = (local - full.min) / glm::max(full.size(), Vec2(1e-6f));
        return ImVec2(f.x, 1.0f - f.y);
    };

    if (tex) list.PushTextureID(tex);
    if (image.imageType == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
        std::vector<Vec2> rim = radialOutline(full, image.radialStartDegrees(), image.radialSweepDegrees());
        if (rim.size() >= 2) {
            int tris = static_cast<int>(rim.size()) - 1;
            // The reserved counts must match what is written: 16 rim points make 15 triangles, so
            // 45 indices and 17 vertices with the centre.
            list.PrimReserve(tris * 3, static_cast<int>(rim.size()) + 1);
            // Read after the reserve, which may begin a new vertex range, and before the first
            // write, which moves it on.
            auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
            list.PrimWriteVtx(p.toIm(full.center()), uvOf(full.center()), col);
            for (Vec2 v : rim) list.PrimWriteVtx(p.toIm(v), uvOf(v), col);
            for (int i = 0; i < tris; ++i) {
                list.PrimWriteIdx(base);
                list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
                list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
            }
        }
    } else {
        UiRect r = image.filledRect(full);
        Vec2 bl = r.min, tl{r.min.x, r.max.y}, tr = r.max, br{r.max.x, r.min.y};
        list.PrimReserve(6, 4);
        // The four corners are transformed one by one, so a rotated node stays a rotated quad.
        list.PrimQuadUV(p.toIm(bl), p.toIm(tl), p.toIm(tr), p.toIm(br), uvOf(bl), uvOf(tl), uvOf(tr),
                        uvOf(br), col);
    }
    if (tex) list.PopTextureID();
}

void UiPainter::paintText(const UiNode& node, const Text& text, ImDrawList& list, float screenHeight) const {
    Color c = stateColor(node, text.color);
    if (c.a <= 0 || text.text.empty()) return;
    TextLayout layout = TextLayout::of(node, text, fonts_, screenHeight);
    const float size = layout.pixelSize;
    const UiRect& r = node.screenRect;
    // One text size of room round the rect lets glyphs overhang its edge a little, while longer
    // overflow is cut off.
    ImVec4 clip(r.min.x - size, screenHeight - r.max.y - size, r.max.x + size, screenHeight - r.min.y + size);
    ImU32 col = toImColor(c);
    ImFontAtlas& atlas = *layout.font->ContainerAtlas;
    // The texture is settled before it is pushed, because AddText needs the font's own atlas to be
    // the current texture.
    if (faceTextures_) atlas.SetTexID(faceTextures_(atlas));
    list.PushTextureID(atlas.TexID);
    for (const TextLayout::Line& line : layout.lines)
        list.AddText(layout.font, size, line.topLeft, col, line.text.c_str(), nullptr, line.wrapWidth, &clip);
    list.PopTextureID();
}

std::string UiPainter::stripMarkup(const std::string& text) {
    static const char* const kTags[] = {"b", "i", "color", "size", "material", "quad"};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            // A '<' with no '>' after it is plain text and is kept.
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                // Closing tags and tags with a value come down to the bare name: both "/color" and
                // "color=red" become "color".
                if (!tag.empty() && tag[0] == '/') tag.erase(0, 1);
                std::string name = tag.substr(0, tag.find('='));
                bool known =
                    std::any_of(std::begin(kTags), std::end(kTags), [&](const char* k) { return name == k; });
                if (known) {
                    // The loop's own step then moves past the '>'. For an unknown tag only the '<'
                    // is copied and the scan goes on inside it, so "<b>Hi</b> <x>" becomes "Hi
                    // <x>".
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace engine
