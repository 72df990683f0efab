#pragma once

#include "engine/core/Math.h"
#include "engine/core/UiRect.h"

#include <array>

namespace engine {

class Canvas;
class Graphic;
class PointerTarget;
class RectTransform;

// One laid-out widget, in draw order. Everything a renderer needs is here or on the components.
struct UiNode {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;       // the enabled image or text on the object, if any
    PointerTarget* target = nullptr;  // the enabled pointer handler on the object, if any
    UiRect localRect;                 // canvas units, pivot at the origin
    Mat4 toScreen{1};                 // local units to screen pixels
    std::array<Vec2, 4> corners{};    // screen pixels: bottom-left, top-left, top-right, bottom-right
    UiRect screenRect;                // bounds of the corners
    bool hittable = false;
};

}  // namespace engine
