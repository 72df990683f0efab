#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

// Something a canvas draws in its rect: an image or a text. raycastTarget makes it catch pointers,
// which then go to the nearest pointer handler at or above it (or nowhere: it blocks).
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    void setAlpha(float a) { color.a = a; }

protected:
    template <typename T>
    static void reflectGraphic(Reflection<T>& r) {
        r.template field<Color>("color", &T::color)
            .template field<bool>("raycastTarget", &T::raycastTarget)
            .method("SetAlpha", static_cast<void (T::*)(float)>(&T::setAlpha));
    }
};

}  // namespace engine
