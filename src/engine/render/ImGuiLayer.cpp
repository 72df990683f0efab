/*
 * Owns one ImGui context that draws with a font atlas belonging to FontFaces. Each frame runs from
 * beginFrame through widget calls to endFrame, and both ends make this context current first, as
 * another may have been selected meanwhile.
 */
#include "engine/render/ImGuiLayer.h"

#include "engine/render/FontFaces.h"

#include <algorithm>
#include <cmath>

namespace engine {

ImGuiLayer::ImGuiLayer() {
    ImFont* overlay = FontFaces::contextFace(kOverlayPixels);
    context_ = ImGui::CreateContext(overlay->ContainerAtlas);
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.FontDefault = overlay;
    // Big HUDs can pass 64k vertices; the GL side draws with a base vertex, so 16-bit indices still do.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = 4;
}

// Clears ImGui's current context only if it is this one, so another layer's stays selected. The
// atlas was passed in as shared, so destroying the context does not free it.
ImGuiLayer::~ImGuiLayer() {
    if (ImGui::GetCurrentContext() == context_) ImGui::SetCurrentContext(nullptr);
    ImGui::DestroyContext(context_);
}

ImFontAtlas& ImGuiLayer::atlas() const {
    return *FontFaces::face(kOverlayPixels, false)->ContainerAtlas;
}

void ImGuiLayer::beginFrame(int width, int height, float dt) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    // ImGui requires a positive time step, so zero or negative becomes a sixtieth of a second.
    io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
    ImGui::NewFrame();
}

ImDrawData* ImGuiLayer::endFrame() {
    ImGui::SetCurrentContext(context_);
    ImGui::Render();
    return ImGui::GetDrawData();
}

// Rounds to nearest with a minimum of one: 15.5 gives 16, 0.3 gives 1.
int ImGuiLayer::facePixels(float pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}

ImFont* ImGuiLayer::font(float pixelSize, bool bold) const {
    return FontFaces::face(facePixels(pixelSize), bold);
}

}  // namespace engine
