#pragma once

#include <imgui.h>

namespace engine {

// The Dear ImGui context of a renderer. It needs no GL: draw lists can be built and inspected
// headless; the GL side only draws what endFrame returns. The developer overlay draws in the 16-pixel
// face of FontFaces; labels ask `font` for the face of the size they are drawn at.
class ImGuiLayer {
public:
    static constexpr int kOverlayPixels = 16;

    ImGuiLayer();
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void beginFrame(int width, int height, float dt);
    ImDrawData* endFrame();
    ImGuiContext* context() const { return context_; }
    ImFontAtlas& atlas() const;

    // The face rasterised at this pixel size, rounded to whole pixels (see FontFaces).
    ImFont* font(float pixelSize, bool bold) const;
    static int facePixels(float pixelSize);

private:
    ImGuiContext* context_ = nullptr;
};

}  // namespace engine
