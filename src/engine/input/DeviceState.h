#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The raw devices for one frame: keys with their edges, mouse, wheel, pad axes, touches and the
// pointer events the UI routes. Edges survive a press and release within the same frame.
class DeviceState {
public:
    static constexpr int kMousePointer = 0;
    static constexpr std::string_view kPointerKey = "mouse 0";

    // Clears this frame's edges, motion and ended touches; call before applying the frame's events.
    void beginFrame();
    void apply(const InputEvent& e);

    // Key names match without regard to case.
    bool keyHeld(std::string_view key) const { return contains(held_, key); }
    bool keyPressed(std::string_view key) const { return contains(pressed_, key); }
    bool keyReleased(std::string_view key) const { return contains(released_, key); }
    // Keys that went down this frame, lower case.
    const std::set<std::string, std::less<>>& pressedKeys() const { return pressed_; }

    // The UI took this key's current press: claimed keys stay claimed until the frame after their
    // release, so the press, the hold and the release are all the UI's. Keys not down are ignored.
    void claim(std::string_view key);
    bool keyClaimed(std::string_view key) const { return contains(claimed_, key); }

    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    float wheel() const { return wheel_; }
    float padAxis(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& padAxes() const { return padAxes_; }

    const std::vector<Touch>& touches() const { return touches_; }
    const std::vector<PointerInput>& pointerEvents() const { return pointerEvents_; }

private:
    using KeySet = std::set<std::string, std::less<>>;
    static bool contains(const KeySet& set, std::string_view key);
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);
    void touchEvent(const InputEvent& e);
    Touch* findTouch(int finger);
    bool anyFingerDown() const;

    KeySet held_;
    KeySet pressed_;
    KeySet released_;
    KeySet claimed_;
    Vec2 mousePosition_{0};
    Vec2 mouseDelta_{0};
    float wheel_ = 0;
    std::map<std::string, float, std::less<>> padAxes_;
    std::vector<Touch> touches_;
    std::vector<PointerInput> pointerEvents_;
    bool mousePointerDown_ = false;
};

}  // namespace engine
