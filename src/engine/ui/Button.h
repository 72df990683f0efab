#pragma once

#include "engine/core/CallList.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Signal.h"

#include <set>
#include <string>

namespace engine {

template <typename T>
class Reflection;

// A click is a press and a release over the same button while it is interactable and active.
// Pointer-down and pointer-up follow each press, and the up always comes, even when the finger
// slides off, so a held on-screen fire button can never stick. Shared handlers tell buttons apart
// by the object's tag.
class Button : public PointerTarget {
public:
    bool interactable = true;
    CallList onClick;
    CallList onPointerDown;
    CallList onPointerUp;

    Signal<Button&> clicked;
    Signal<Button&> pressed;
    Signal<Button&> released;

    const std::string& tag() const;
    bool isPressed() const { return !pointers_.empty(); }
    void setInteractable(bool on) { interactable = on; }
    // A click from code (scenarios press buttons by tag); ignored like a real one when not clickable.
    void click();

    void pointerDown(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool releasedOver) override;

    static void reflect(Reflection<Button>& r);

private:
    bool clickable() const { return interactable && isActiveAndEnabled(); }

    std::set<int> pointers_;
};

}  // namespace engine
