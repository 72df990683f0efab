#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/ui/PointerEvent.h"

#include <map>
#include <vector>

namespace engine {

class PointerTarget;
class UiTree;
class World;

// Gives each pointer to the widget it went down on and keeps it there until release, so several
// fingers work at once (look drag, zoom slider and fire button) and a release anywhere reaches the
// widget that got the press.
class PointerRouter {
public:
    void route(World& world, UiTree& tree, const std::vector<PointerInput>& events, float dragThreshold);
    // The presses of the last route that landed on a widget (one that handles pointers or one that
    // only blocks them): the UI's, whatever the widget did with them.
    const std::vector<PointerInput>& pressesOnWidgets() const { return pressesOnWidgets_; }
    // The widget holding this pointer, or null (free, or pressed on nothing that handles pointers).
    PointerTarget* holder(int pointerId) const;
    bool isDown(int pointerId) const { return captures_.contains(pointerId); }
    // Lets go of every pointer without telling anyone: the widgets are being torn down.
    void forgetAll() { captures_.clear(); }

private:
    struct Capture {
        PointerEvent event;
        Ref<PointerTarget> target;
    };

    void releaseLost();
    void down(World& world, UiTree& tree, const PointerInput& in);
    void move(const PointerInput& in, float dragThreshold);
    void up(World& world, UiTree& tree, const PointerInput& in);
    static void finish(Capture& c, bool releasedOver);

    std::map<int, Capture> captures_;
    std::vector<PointerInput> pressesOnWidgets_;
};

}  // namespace engine
