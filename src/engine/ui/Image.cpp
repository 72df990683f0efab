/*
 * Works out how much of an image shows. Linear fills shrink the rect; radial fills keep it whole
 * and are described by a start angle and a signed sweep.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::setFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

float Image::visibleFraction() const {
    // Clamped here too, because fillAmount is public and can be set without the setter.
    return imageType == ImageType::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
}

UiRect Image::filledRect(const UiRect& full) const {
    float f = visibleFraction();
    if (imageType != ImageType::Filled || fillMethod == FillMethod::Radial360) return full;
    UiRect r = full;
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // With x from 10 to 110 and a fill of 0.25 the extent is 25: origin 1 shows 85 to 110, any
    // other origin 10 to 35.
    float extent = full.size()[axis] * f;
    if (fillOrigin == 1) {
        r.min[axis] = full.max[axis] - extent;
    } else {
        r.max[axis] = full.min[axis] + extent;
    }
    return r;
}

float Image::radialStartDegrees() const {
    static constexpr float kOrigins[] = {270, 0, 90, 180};
    return kOrigins[std::clamp(fillOrigin, 0, 3)];
}

float Image::radialSweepDegrees() const {
    // A clockwise quarter from the top starts at 90 and sweeps -90, ending at the right.
    return 360.0f * visibleFraction() * (fillClockwise ? -1.0f : 1.0f);
}

void Image::reflect(Reflection<Image>& r) {
    reflectGraphic(r);
    r.field("sprite", &Image::sprite)
        .field("drawing", &Image::drawing)
        .field("imageType", &Image::imageType)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount)
        .field("fillClockwise", &Image::fillClockwise)
        .method("SetFillAmount", &Image::setFillAmount);
}

}  // namespace engine
