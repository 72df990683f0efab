#pragma once

#include <cstdint>

namespace engine {

class Component;
class GameObject;
class Canvas;
class Graphic;
class PointerTarget;
class RectTransform;

// The UI roles of the components on one object, found in one pass. Layout visits every widget every
// frame, and a dynamic_cast per component and role would cost more than the layout itself.
struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;       // first enabled
    PointerTarget* target = nullptr;  // first enabled

    static UiParts of(const GameObject& go);
};

}  // namespace engine
