/*
 * Works out a label's face, the place of each line and the box they fill. The text loses its
 * markup, is split at newlines, and is stacked downwards from a start set by the vertical
 * alignment. Input rects count y up from the bottom and line positions count down from the top, so
 * y is flipped on the way in and again for the ink box.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/ImGuiLayer.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <sstream>

namespace engine {

float TextLayout::pixelSizeOf(const UiNode& node, const Text& text) {
    // Canvas units to pixels: the length of the widget's x axis on screen.
    float scale = glm::length(Vec2(node.toScreen[0]));
    // Whole pixels: the face is rasterised at exactly the size the label is drawn at.
    return static_cast<float>(ImGuiLayer::facePixels(static_cast<float>(text.fontSize) * scale));
}

bool TextLayout::bold(const Text& text) {
    return text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldItalic;
}

TextLayout TextLayout::of(const UiNode& node, const Text& text, const ImGuiLayer& fonts, float screenHeight) {
    TextLayout out;
    out.pixelSize = pixelSizeOf(node, text);
    out.font = fonts.font(out.pixelSize, bold(text));
    std::string body = UiPainter::stripMarkup(text.text);
    // Font and size are already set, so a label that strips down to nothing still reports its
    // face.
    if (body.empty()) return out;

    const UiRect& r = node.screenRect;
    float top = screenHeight - r.max.y;
    float width = r.width();
    Vec2 align = text.alignmentFraction();
    std::vector<std::string> lines;
    std::istringstream in(body);
    // Blank lines in the middle are kept, but a newline at the very end adds no line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    float lineHeight = out.pixelSize;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    // An align.y of 1 means the top. Two lines of 20 in a rect 100 high leave 60 spare, so 0.5
    // starts them 30 below the top.
    float y = top + (r.height() - blockHeight) * (1.0f - align.y);
    float left = FLT_MAX, right = -FLT_MAX, firstY = y;
    for (const std::string& line : lines) {
        ImVec2 extent = out.font->CalcTextSizeA(out.pixelSize, FLT_MAX, 0.0f, line.c_str());
        // A line wider than its rect wraps, left aligned; others take the alignment.
        float wrap = extent.x > width && width > 0 ? width : 0.0f;
        float x = wrap > 0 ? r.min.x : r.min.x + (width - extent.x) * align.x;
        ImVec2 pos(std::round(x), std::round(y));
        out.lines.push_back({line, pos, wrap});
        ImVec2 used = wrap > 0 ? out.font->CalcTextSizeA(out.pixelSize, FLT_MAX, wrap, line.c_str()) : extent;
        // A blank line does not widen the box, yet it still moves y down.
        if (used.x > 0) {
            left = std::min(left, pos.x);
            right = std::max(right, pos.x + used.x);
        }
        y += wrap > 0 ? std::max(lineHeight, used.y) : lineHeight;
    }
    // If no line had any width, the two sentinels never cross and the box stays empty.
    if (right > left) out.ink = {{left, screenHeight - y}, {right, screenHeight - firstY}};
    return out;
}

}  // namespace engine
