#pragma once

#include "engine/core/System.h"
#include "engine/ui/MenuFocus.h"
#include "engine/ui/MenuKeys.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiTree.h"

#include <vector>

namespace engine {

class RectTransform;

// Lays out every canvas and routes the frame's pointer events (fingers, and the left mouse button as
// pointer 0) at the start of each frame, before any component runs, so a button pressed this frame
// is seen as held by this frame's updates. A mouse press that lands on a widget is the UI's alone:
// the input system is told to keep that button's press, hold and release from the named buttons
// (no click on START is also a shot).
class UiSystem : public System {
public:
    // The menu keys are read from menu-keys.json beside the input bindings.
    UiSystem();
    // The keys and the pad's focus from a menu-keys document.
    explicit UiSystem(const nlohmann::json& keys);

    static UiSystem* of(World& world);

    // Drags begin once a pointer has moved this many pixels from its press: 10 px at 160 dpi.
    static float dragThreshold();

    void frameStart(World& world) override;
    void sceneUnloaded(World& world) override;

    // Routes pointer events now; frameStart calls it with the input system's events.
    void route(World& world, const std::vector<PointerInput>& events);

    // A fresh layout of every widget, bottom first: the renderer draws these in order. The nodes
    // point at components, so they are good until objects are destroyed at the end of the frame.
    const std::vector<UiNode>& layout(World& world);

    PointerTarget* handlerAt(World& world, Vec2 screen);
    // The topmost widget catching pointers at this point (a blocker counts), or null.
    RectTransform* topmostAt(World& world, Vec2 screen);
    PointerTarget* holder(int pointerId) const { return router_.holder(pointerId); }
    // The button the pad's focus ring is on, or null (the pad has not walked this screen)
    Button* focused() const { return menuFocus_.focused(); }
    bool isPointerDown(int pointerId) const { return router_.isDown(pointerId); }
    // While a widget waits for a key of the player's choosing (a rebinding box), every key goes to it:
    // the menu keys and the pad's focus stand aside, so Esc or Space do not also work the screen.
    void holdKeys(bool held) { keysHeld_ = held; }

private:
    void claimMousePresses(World& world);

    UiTree tree_;
    PointerRouter router_;
    MenuKeys menuKeys_;
    MenuFocus menuFocus_;
    bool keysHeld_ = false;
};

}  // namespace engine
