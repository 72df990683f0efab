#include "engine/render/ImGuiLayer.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <memory>

namespace engine {
namespace {

struct SharedFonts {
    ImFontAtlas atlas;
    std::vector<std::pair<float, bool>> sizes;
    std::vector<ImFont*> fonts;
    bool dejaVu = false;
};

// Rasterising the faces is the slow part of starting ImGui, so every context shares one atlas.
SharedFonts& sharedFonts() {
    static std::unique_ptr<SharedFonts> fonts = [] {
        auto f = std::make_unique<SharedFonts>();
        // Labels shrink from the next larger face, which stays sharp; titles get faces of their own
        // up to the size a 96-unit title reaches on a 1080-line screen, so nothing is ever enlarged far.
        const std::pair<float, bool> wanted[] = {{16, false}, {22, false}, {28, false}, {48, false},
                                                 {22, true},  {28, true},  {36, true},  {48, true},
                                                 {72, true},  {108, true}, {150, true}};
        f->dejaVu = std::filesystem::exists(ImGuiLayer::kRegularFont) &&
                    std::filesystem::exists(ImGuiLayer::kBoldFont);
        if (!f->dejaVu)
            log::warn("DejaVu fonts are missing (fonts-dejavu-core); using ImGui's built-in font");
        // Latin-1 (the degree sign, accents) and general punctuation (dashes, quotes, ellipsis).
        static const ImWchar ranges[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0};
        // Title faces hold ASCII only and need no sub-pixel steps: they would fill the atlas otherwise.
        static const ImWchar titleRanges[] = {0x0020, 0x007E, 0};
        constexpr float kTitleSize = 64;
        for (auto [size, bold] : wanted) {
            const bool title = size > kTitleSize;
            ImFontConfig cfg;
            cfg.OversampleH = title ? 1 : 2;
            ImFont* font = nullptr;
            if (f->dejaVu) {
                font = f->atlas.AddFontFromFileTTF(bold ? ImGuiLayer::kBoldFont : ImGuiLayer::kRegularFont,
                                                   size, &cfg, title ? titleRanges : ranges);
            }
            if (!font) {
                cfg.SizePixels = size;
                font = f->atlas.AddFontDefault(&cfg);
            }
            f->sizes.emplace_back(size, bold);
            f->fonts.push_back(font);
        }
        f->atlas.Build();
        return f;
    }();
    return *fonts;
}

}  // namespace

ImGuiLayer::ImGuiLayer() {
    SharedFonts& fonts = sharedFonts();
    context_ = ImGui::CreateContext(&fonts.atlas);
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.FontDefault = fonts.fonts.front();
    // Big HUDs can pass 64k vertices; the GL side draws with a base vertex, so 16-bit indices still do.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = 4;
    hasDejaVu_ = fonts.dejaVu;
    for (std::size_t i = 0; i < fonts.fonts.size(); ++i) {
        faces_.push_back({fonts.sizes[i].first, fonts.sizes[i].second, fonts.fonts[i]});
    }
}

ImGuiLayer::~ImGuiLayer() {
    if (ImGui::GetCurrentContext() == context_) ImGui::SetCurrentContext(nullptr);
    ImGui::DestroyContext(context_);
}

ImFontAtlas& ImGuiLayer::atlas() const {
    return sharedFonts().atlas;
}

void ImGuiLayer::beginFrame(int width, int height, float dt) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
    ImGui::NewFrame();
}

ImDrawData* ImGuiLayer::endFrame() {
    ImGui::SetCurrentContext(context_);
    ImGui::Render();
    return ImGui::GetDrawData();
}

ImFont* ImGuiLayer::font(float pixelSize, bool bold) const {
    const Face* larger = nullptr;
    const Face* largest = nullptr;
    for (const Face& f : faces_) {
        if (f.bold != bold) continue;
        if (f.size >= pixelSize && (!larger || f.size < larger->size)) larger = &f;
        if (!largest || f.size > largest->size) largest = &f;
    }
    const Face* pick = larger ? larger : largest;
    return pick ? pick->font : faces_.front().font;
}

}  // namespace engine
