#pragma once

#include "engine/core/UiRect.h"
#include "engine/ui/UiNode.h"

#include <imgui.h>

#include <string>
#include <vector>

namespace engine {

class ImGuiLayer;
class Text;

// Where a label's lines go on screen: the one layout that painting and layout checks share, so a
// check sees the very box the player sees. Positions are ImGui's (y down from the top).
struct TextLayout {
    struct Line {
        std::string text;
        ImVec2 topLeft;
        float wrapWidth = 0;  // 0: one line as it stands
    };

    ImFont* font = nullptr;
    float pixelSize = 0;
    std::vector<Line> lines;
    // The box the lines fill, in screen pixels (origin bottom-left); empty for an empty label.
    UiRect ink;

    static TextLayout of(const UiNode& node, const Text& text, const ImGuiLayer& fonts, float screenHeight);
    // The size and weight of the face a label is drawn in.
    static float pixelSizeOf(const UiNode& node, const Text& text);
    static bool bold(const Text& text);
};

}  // namespace engine
