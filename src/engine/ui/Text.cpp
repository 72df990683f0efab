/*
 * Maps the alignment setting to a position in the rect and exposes the label's fields to
 * reflection.
 */
#include "engine/ui/Text.h"

namespace engine {

Vec2 Text::alignmentFraction() const {
    int i = static_cast<int>(alignment);
    // Relies on the enum's row-by-row order: MiddleRight is 5, so column 2 and row 1 give (1,
    // 0.5).
    return {0.5f * static_cast<float>(i % 3), 1.0f - 0.5f * static_cast<float>(i / 3)};
}

void Text::reflect(Reflection<Text>& r) {
    reflectGraphic(r);
    r.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("fontStyle", &Text::fontStyle)
        .field("font", &Text::font)
        .method("SetText", &Text::setText);
}

}  // namespace engine
