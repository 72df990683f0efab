#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/UiRect.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class ImageType { Simple, Filled };
RIDGELINE_ENUM_NAMES(ImageType, {"Simple", 0}, {"Filled", 1})

enum class FillMethod { Horizontal, Vertical, Radial360 };
RIDGELINE_ENUM_NAMES(FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2})

// A coloured rect, optionally showing a sprite or a vector drawing, optionally only partly filled (health
// bars, timers). fillOrigin: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; Radial360 0 bottom, 1
// right, 2 top, 3 left.
class Image : public Graphic {
public:
    std::string sprite;
    // A vector drawing (data-relative name) painted instead of the quad, fitted to the rect and tinted
    // by the colour, so white shows it as drawn.
    std::string drawing;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;

    void setFillAmount(float amount);
    // The fill the renderer should use, 0..1; a Simple image is always whole.
    float visibleFraction() const;
    // For linear fills and Simple images: the part of `full` that shows.
    UiRect filledRect(const UiRect& full) const;
    // For radial fills: where the wedge starts (degrees, counter-clockwise from +x) and its signed
    // sweep (negative runs clockwise).
    float radialStartDegrees() const;
    float radialSweepDegrees() const;

    static void reflect(Reflection<Image>& r);
};

}  // namespace engine
