#pragma once

#include <imgui.h>

#include <vector>

namespace engine {

// The Dear ImGui context of a renderer and its DejaVu fonts. It needs no GL: draw lists can be
// built and inspected headless; the GL side only draws what endFrame returns.
class ImGuiLayer {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    ImGuiLayer();
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void beginFrame(int width, int height, float dt);
    ImDrawData* endFrame();
    ImGuiContext* context() const { return context_; }
    ImFontAtlas& atlas() const;

    // The loaded face closest to this pixel size (the next larger one, so scaling only shrinks).
    ImFont* font(float pixelSize, bool bold) const;
    bool hasDejaVu() const { return hasDejaVu_; }

private:
    struct Face {
        float size;
        bool bold;
        ImFont* font;
    };
    ImGuiContext* context_ = nullptr;
    std::vector<Face> faces_;
    bool hasDejaVu_ = false;
};

}  // namespace engine
