#pragma once

#include <imgui.h>

#include <vector>

namespace engine {

// The game's type family (DejaVu Sans, regular and bold) rasterised at exactly the pixel sizes labels
// are drawn at. Each face is made the first time a size is asked for, in an atlas of its own, so adding
// a size never rasterises the others again; faces are shared by every ImGui context of the process.
// Without DejaVu, ImGui's built-in font stands in.
class FontFaces {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Past this a face would outgrow a texture; bigger labels are scaled up from it.
    static constexpr int kLargest = 320;

    // The face of `pixels` (clamped to 1..kLargest). Its atlas holds 8-bit coverage only.
    static ImFont* face(int pixels, bool bold);
    // The face whose atlas an ImGui context is made with: ImGui wants that atlas's coverage kept.
    static ImFont* contextFace(int pixels);

    // The 8-bit coverage of `atlas` (width x height), for an upload to one more GL context: the atlas's
    // own or, once it has let it go, the face rasterised again (the same pixels) into `scratch`.
    static const unsigned char* coverage(ImFontAtlas& atlas, std::vector<unsigned char>& scratch,
                                         int& width, int& height);
    // Called once a context holds the coverage: a face's atlas lets its copy go (a context atlas and any
    // atlas that is not a face's keep theirs).
    static void releaseCoverage(ImFontAtlas& atlas);
};

}  // namespace engine
