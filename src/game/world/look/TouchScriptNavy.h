#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "game/world/look/LookSettings.h"
#include "kit/PlayerVitals.h"

namespace game {

class SmoothMouseLook;

// Turns successive finger positions on the look surface into yaw and pitch on the rig's SmoothMouseLook,
// at the player's look speed: so many degrees per pixel, fewer through the scope in proportion to its
// field of view. The mouse and the pad turn the rig through the same `turn`.
class TouchScriptNavy : public engine::Component {
public:
    // The look surface's events, announced again to the look receiver.
    static inline engine::Event<void(engine::Vec2)> onTouchBeginEvent;
    static inline engine::Event<void(engine::Vec2)> onTouchMovEvent;
    static inline engine::Event<void(engine::Vec2)> onTouchEndEvent;

    engine::Ref<kit::PlayerVitals> FPSPlayerComponent;
    engine::Ref<SmoothMouseLook> smoothMouseLook;
    // The stored options, read on the first frame and whenever they change.
    LookSettings settings;
    float sx = 0;
    float sy = 0;

    void OnTouchDown(engine::Vec2 position);
    void OnTouchMoved(engine::Vec2 position);
    void OnTouchUp(engine::Vec2 position);

    // Turns the rig as a drag of this many pixels (right and up positive) would.
    void turn(engine::Vec2 pixels);
    // Degrees per pixel that apply now.
    float degreesPerPixel() const;
    // 1 out of the scope; through it, the scoped sensitivity times the share of the unzoomed view the
    // scope picture spans (at its centre), so a pixel moves the picture by the same share at every zoom.
    float zoomScale() const;

    void start() override;
    void onDestroy() override;

    static void reflect(engine::Reflection<TouchScriptNavy>& r);

private:
    void settingsChanged(const LookSettings& s) { settings = s; }

    bool subscribed_ = false;
};

}  // namespace game
