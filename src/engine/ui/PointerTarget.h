#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// A widget that takes pointers: the pointer router hands it the pointer that went down on it and
// keeps handing it that pointer, wherever it moves, until it is released.
class PointerTarget : public Component {
public:
    virtual void pointerDown(const PointerEvent&) {}
    virtual void pointerMove(const PointerEvent&) {}
    // releasedOver: the release happened over this widget (nothing on top of it took the point).
    // A widget that goes inactive while holding a pointer gets its release with releasedOver false.
    virtual void pointerUp(const PointerEvent&, bool /*releasedOver*/) {}

    // Widgets that drag get these once the pointer has moved past the drag threshold.
    virtual bool wantsDrag() const { return false; }
    virtual void beginDrag(const PointerEvent&) {}
    virtual void drag(const PointerEvent&) {}
    virtual void endDrag(const PointerEvent&) {}

    // Whether a press of another mouse button (the right one, the middle one) over this widget is the
    // widget's too, and so kept from the game. A surface that stands for the world behind the screen
    // (a look area) lets it through.
    virtual bool takesOtherButtons() const { return true; }
};

}  // namespace engine
