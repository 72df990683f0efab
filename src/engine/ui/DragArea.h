#pragma once

#include "engine/ui/PointerTarget.h"
#include "engine/ui/Signal.h"

namespace engine {

template <typename T>
class Reflection;

// A surface that reports drags (the look area, a zoom strip). Each pointer drags on its own: two
// fingers on one area give two drags told apart by pointerId.
class DragArea : public PointerTarget {
public:
    Signal<const PointerEvent&> dragBegan;
    Signal<const PointerEvent&> dragged;
    Signal<const PointerEvent&> dragEnded;

    bool wantsDrag() const override { return true; }
    bool takesOtherButtons() const override { return false; }
    void beginDrag(const PointerEvent& e) override { dragBegan.emit(e); }
    void drag(const PointerEvent& e) override { dragged.emit(e); }
    void endDrag(const PointerEvent& e) override { dragEnded.emit(e); }

    static void reflect(Reflection<DragArea>&) {}
};

}  // namespace engine
