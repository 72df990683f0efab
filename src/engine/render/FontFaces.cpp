#include "engine/render/FontFaces.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

// Latin-1 (the degree sign, accents) and general punctuation (dashes, quotes, ellipsis).
const ImWchar kTextRanges[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0};
// Title faces hold ASCII only: the wider ranges would make their atlases several times larger.
const ImWchar kTitleRanges[] = {0x0020, 0x007E, 0};
constexpr int kTitleSize = 64;

struct Faces {
    std::mutex mutex;
    std::map<std::pair<int, bool>, std::unique_ptr<ImFontAtlas>> atlases;
    std::set<const ImFontAtlas*> contextAtlases;
    bool dejaVu =
        std::filesystem::exists(FontFaces::kRegularFont) && std::filesystem::exists(FontFaces::kBoldFont);
};

Faces& faces() {
    static Faces f;
    static std::once_flag warned;
    std::call_once(warned, [] {
        if (!f.dejaVu) log::warn("DejaVu fonts are missing (fonts-dejavu-core); using ImGui's built-in font");
    });
    return f;
}

std::unique_ptr<ImFontAtlas> rasterise(int pixels, bool bold, bool dejaVu) {
    auto atlas = std::make_unique<ImFontAtlas>();
    const bool title = pixels > kTitleSize;
    ImFontConfig cfg;
    // Small faces keep half-pixel steps so the letters of a line sit where their advances put them.
    cfg.OversampleH = title ? 1 : 2;
    cfg.OversampleV = 1;
    ImFont* font = nullptr;
    if (dejaVu) {
        font =
            atlas->AddFontFromFileTTF(bold ? FontFaces::kBoldFont : FontFaces::kRegularFont,
                                      static_cast<float>(pixels), &cfg, title ? kTitleRanges : kTextRanges);
    }
    if (!font) {
        cfg.SizePixels = static_cast<float>(pixels);
        atlas->AddFontDefault(&cfg);
    }
    // The texture as tall as its glyphs need, not the next power of two: up to half of it was empty.
    atlas->Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoPowerOfTwoHeight;
    atlas->Build();
    // The glyphs and coverage are all a face needs from here; the atlas would otherwise keep its own copy
    // of the font file (hundreds of kilobytes per size) for as long as the process runs.
    atlas->ClearInputData();
    return atlas;
}

}  // namespace

ImFont* FontFaces::face(int pixels, bool bold) {
    pixels = std::clamp(pixels, 1, kLargest);
    Faces& f = faces();
    std::lock_guard lock(f.mutex);
    auto& atlas = f.atlases[{pixels, bold}];
    if (!atlas) atlas = rasterise(pixels, bold, f.dejaVu);
    return atlas->Fonts[0];
}

ImFont* FontFaces::contextFace(int pixels) {
    ImFont* font = face(pixels, false);
    Faces& f = faces();
    std::lock_guard lock(f.mutex);
    f.contextAtlases.insert(font->ContainerAtlas);
    return font;
}

const unsigned char* FontFaces::coverage(ImFontAtlas& atlas, std::vector<unsigned char>& scratch, int& width,
                                         int& height) {
    Faces& f = faces();
    std::lock_guard lock(f.mutex);
    if (atlas.TexPixelsAlpha8) {
        width = atlas.TexWidth;
        height = atlas.TexHeight;
        return atlas.TexPixelsAlpha8;
    }
    for (const auto& [key, face] : f.atlases) {
        if (face.get() != &atlas) continue;
        // Rasterising is deterministic: the same glyphs land in the same places, so the face's glyph
        // rectangles fit the new pixels.
        auto again = rasterise(key.first, key.second, f.dejaVu);
        width = again->TexWidth;
        height = again->TexHeight;
        if (width != atlas.TexWidth || height != atlas.TexHeight) {
            log::errorf("the {} px face did not rasterise as before; its text is left out", key.first);
            return nullptr;
        }
        scratch.assign(again->TexPixelsAlpha8,
                       again->TexPixelsAlpha8 + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        return scratch.data();
    }
    unsigned char* pixels = nullptr;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    return pixels;
}

void FontFaces::releaseCoverage(ImFontAtlas& atlas) {
    Faces& f = faces();
    std::lock_guard lock(f.mutex);
    if (f.contextAtlases.contains(&atlas)) return;
    for (const auto& [key, face] : f.atlases) {
        if (face.get() == &atlas) atlas.ClearTexData();
    }
}

}  // namespace engine
