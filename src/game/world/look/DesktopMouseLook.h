#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace game {

class SmoothMouseLook;
class TouchScriptNavy;

// Desktop players turn the view with the mouse and the pad. While the "Mouse Look" button is held (the
// right mouse button), mouse motion turns the rig as a drag of as many pixels would; the pad's right
// stick turns it at `padPixelsPerFrame` at full deflection, finer near the centre. A mouse or pad turn
// lands on the frame it is made, with no glide after the hand stops; a finger's drag keeps the rig's
// smoothing. A left-button drag on the look surface is the touch path, so mouse motion is not counted
// twice meanwhile.
class DesktopMouseLook : public engine::Component {
public:
    engine::Ref<SmoothMouseLook> smoothMouseLook;
    engine::Ref<TouchScriptNavy> touchScriptNavy;
    // Drag pixels a fully deflected stick turns per 1/60 s: 150 degrees a second at the default speed.
    float padPixelsPerFrame = 25.0f;

    void start() override;
    void update() override;
    // Before the rig turns towards the angles, so this frame's turn lands this frame.
    int updateOrder() const override { return -50; }

    static void reflect(engine::Reflection<DesktopMouseLook>& r);

private:
    // The left mouse button holds the look surface (or let go of it this frame).
    bool mouseDragsLookSurface();

    bool draggedLastFrame_ = false;
};

}  // namespace game
