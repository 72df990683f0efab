/*
 * Folds a frame's input events into device state: held keys and their edges, mouse motion, pad
 * axes, touches, and one merged list of pointer events. A frame starts with beginFrame, which
 * drops what belonged to the last one; apply then takes the new events one by one. The pointer key
 * and finger 0 share one pointer id, so keyDown and touchEvent each check that the other is not
 * already acting. Names are stored in lower case, and lookups depend on that.
 */
#include "engine/input/DeviceState.h"

#include "engine/core/AsciiCase.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kPointerButton = DeviceState::kPointerKey;

bool hasUpper(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isupper(c) != 0; });
}

}  // namespace

bool DeviceState::contains(const KeySet& set, std::string_view key) {
    // Only a key with an upper-case letter is copied; otherwise the set's transparent comparison
    // takes the string_view as it is, without building a string.
    return hasUpper(key) ? set.contains(asciiLower(key)) : set.contains(key);
}

void DeviceState::claim(std::string_view key) {
    std::string k = asciiLower(key);
    // pressed_ counts too, since a key pressed and released within one frame has already left
    // held_.
    if (held_.contains(k) || pressed_.contains(k)) claimed_.insert(std::move(k));
}

void DeviceState::beginFrame() {
    // This must run before the new events: a key released last frame is gone from held_ now, so
    // its claim has covered the release and ends here.
    std::erase_if(claimed_, [this](const std::string& k) { return !held_.contains(k); });
    pressed_.clear();
    released_.clear();
    mouseDelta_ = Vec2(0);
    wheel_ = 0;
    pointerEvents_.clear();
    // Ended touches were kept for one frame so that readers could see them. The survivors become
    // Stationary, which a finger without new events stays.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.delta = Vec2(0);
    }
}

void DeviceState::apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            keyDown(asciiLower(e.name));
            break;
        case InputEvent::Kind::KeyUp:
            keyUp(asciiLower(e.name));
            break;
        case InputEvent::Kind::MouseMove:
            mousePosition_ = e.position;
            // Several moves in one frame add up, 3 then 4 giving 7, while the position keeps just
            // the last.
            mouseDelta_ += e.delta;
            if (mousePointerDown_)
                pointerEvents_.push_back({kMousePointer, PointerInput::Phase::Move, e.position, true});
            break;
        case InputEvent::Kind::Wheel:
            wheel_ += e.value;
            break;
        case InputEvent::Kind::PadAxis:
            padAxes_[asciiLower(e.name)] = e.value;
            break;
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp:
            touchEvent(e);
            break;
    }
}

float DeviceState::padAxis(std::string_view name) const {
    // The match is exact, so callers pass lower case, as the names read by InputBindings are; an
    // axis that has not reported reads 0.
    auto it = padAxes_.find(name);
    return it == padAxes_.end() ? 0.0f : it->second;
}

void DeviceState::keyDown(const std::string& key) {
    // Key repeat from the window layer must not make a second edge.
    if (held_.contains(key)) return;
    held_.insert(key);
    pressed_.insert(key);
    // With a finger down the key still counts as held and pressed, but mousePointerDown_ stays
    // false, so its release sends no pointer event either.
    if (key == kPointerButton && !anyFingerDown() && !mousePointerDown_) {
        mousePointerDown_ = true;
        pointerEvents_.push_back({kMousePointer, PointerInput::Phase::Down, mousePosition_, true});
    }
}

void DeviceState::keyUp(const std::string& key) {
    if (held_.erase(key) == 0) return;
    released_.insert(key);
    if (key == kPointerButton && mousePointerDown_) {
        mousePointerDown_ = false;
        pointerEvents_.push_back({kMousePointer, PointerInput::Phase::Up, mousePosition_, true});
    }
}

Touch* DeviceState::findTouch(int finger) {
    for (Touch& t : touches_) {
        // Skipping ended entries lets a finger that lifts and lands again in one frame get a
        // second entry.
        if (t.finger == finger && t.phase != Touch::Phase::Ended) return &t;
    }
    return nullptr;
}

bool DeviceState::anyFingerDown() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase != Touch::Phase::Ended; });
}

void DeviceState::touchEvent(const InputEvent& e) {
    Touch* t = findTouch(e.finger);
    if (e.kind == InputEvent::Kind::TouchDown) {
        // A finger already down keeps its press (a lost up must not double it), and finger 0 waits
        // while the mouse is acting as pointer 0.
        if (t || (e.finger == kMousePointer && mousePointerDown_)) return;
        touches_.push_back({e.finger, e.position, Vec2(0), Touch::Phase::Began});
        pointerEvents_.push_back({e.finger, PointerInput::Phase::Down, e.position});
        return;
    }
    // Moves and ups of a finger whose down was refused or not seen end here.
    if (!t) return;
    // The delta needs the old position, so it comes first: 10 to 14 to 19 in one frame gives 4 + 5
    // = 9.
    t->delta += e.position - t->position;
    t->position = e.position;
    if (e.kind == InputEvent::Kind::TouchMove) {
        // Began outlasts moves in its own frame, so readers don't miss the start of the touch.
        if (t->phase != Touch::Phase::Began) t->phase = Touch::Phase::Moved;
        pointerEvents_.push_back({e.finger, PointerInput::Phase::Move, e.position});
    } else {
        t->phase = Touch::Phase::Ended;
        pointerEvents_.push_back({e.finger, PointerInput::Phase::Up, e.position});
    }
}

}  // namespace engine
