#pragma once

#include <imgui.h>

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
};

}  // namespace engine
