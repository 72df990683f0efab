#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
RIDGELINE_ENUM_NAMES(TextAlignment, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                     {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6},
                     {"LowerCenter", 7}, {"LowerRight", 8})

enum class FontStyle { Normal, Bold, Italic, BoldItalic };
RIDGELINE_ENUM_NAMES(FontStyle, {"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldItalic", 3})

// A label laid out in its rect. Labels do not catch pointers unless asked to, so a caption never
// steals a touch from the look area or the button under it.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 14;  // canvas units
    TextAlignment alignment = TextAlignment::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    std::string font;  // empty: the renderer's default face

    void setText(const std::string& s) { text = s; }
    // Where the block sits in its rect, each 0 (left/bottom), 0.5 or 1 (right/top).
    Vec2 alignmentFraction() const;

    static void reflect(Reflection<Text>& r);
};

}  // namespace engine
