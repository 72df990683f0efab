/*
 * Translates SDL events into engine events and queues them in arrival order until poll() hands
 * them over. handle() does the translation, using the size and scale that setSurface() last
 * stored, so a change of surface affects only events handled after it. Keys, mouse buttons and pad
 * buttons all pass through key(), which remembers what is down, and fingers are remembered with
 * their last position. releaseAll() uses that memory to queue the matching releases.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/core/AsciiCase.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// SDL counts left, middle, right as 1, 2, 3, while the engine puts right before middle, hence the
// explicit cases. Extra buttons just shift down by one: SDL's 4 becomes "mouse 3".
std::string mouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return "mouse 0";
        case SDL_BUTTON_RIGHT:
            return "mouse 1";
        case SDL_BUTTON_MIDDLE:
            return "mouse 2";
        default:
            return "mouse " + std::to_string(button - 1);
    }
}

float axisValue(Sint16 v) {
    // The negative side reaches -32768, which would give slightly less than -1 without the clamp.
    return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

void SdlInputSource::setSurface(int widthPixels, int heightPixels, float pixelScale) {
    // A size of zero or less keeps the previous one, but a bad scale falls back to 1.
    width_ = widthPixels > 0 ? widthPixels : width_;
    height_ = heightPixels > 0 ? heightPixels : height_;
    scale_ = pixelScale > 0 ? pixelScale : 1.0f;
}

Vec2 SdlInputSource::toScreen(float windowX, float windowY) const {
    // The window's y runs down from the top. With a height of 1440 pixels and a scale of 2, window
    // y 100 becomes 1440 - 200 = 1240.
    return {windowX * scale_, static_cast<float>(height_) - windowY * scale_};
}

std::string SdlInputSource::keyName(int sdlKeycode) {
    return asciiLower(SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode)));
}

void SdlInputSource::key(const std::string& name, bool down) {
    // SDL gives an empty name for keys it cannot name; no binding could refer to them.
    if (name.empty()) return;
    if (down) {
        held_.insert(name);
    } else {
        held_.erase(name);
    }
    // A release is queued even if the name is not in held_, as when the real key-up follows
    // releaseAll().
    queue_.push_back(InputEvent::key(name, down));
}

int SdlInputSource::fingerIndex(long long sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    // Only a finger going down gets a number. After releaseAll(), a finger still on the glass is
    // ignored until it is put down again.
    if (!allocate) return -1;
    // The lowest free number, so ids stay small and a lone finger is 0.
    int id = 0;
    while (fingerPositions_.contains(id)) ++id;
    // The number counts as taken only once handle() stores a position for it, which it does for
    // the same event.
    fingers_[sdlFinger] = id;
    return id;
}

bool SdlInputSource::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat would otherwise look like a series of new presses. It is still input, so
            // the answer is true.
            if (e.key.repeat) return true;
            key(keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as fingers already; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            // Queued ahead of the button so that the press happens at the click's own position;
            // the zero delta keeps it from turning anything.
            queue_.push_back(InputEvent::mouseMove(
                toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), Vec2(0)));
            key(mouseButtonName(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            // Motion is y up like positions: moving the mouse up gives a positive delta.
            queue_.push_back(InputEvent::mouseMove(
                toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                Vec2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)) * scale_));
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            float notches = static_cast<float>(e.wheel.y);
            // Flipped scrolling reports the opposite sign; undoing it keeps a notch's direction
            // the same under either setting.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            queue_.push_back(InputEvent::wheel(notches));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int finger = fingerIndex(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (finger < 0) return true;
            // Finger coordinates are fractions of the window, top-left origin.
            Vec2 pos(e.tfinger.x * static_cast<float>(width_),
                     (1.0f - e.tfinger.y) * static_cast<float>(height_));
            auto kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                        : e.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                                 : InputEvent::Kind::TouchMove;
            queue_.push_back(InputEvent::touch(kind, finger, pos));
            // The number is freed only after the TouchUp that carries it is queued, and the next
            // finger down may reuse it.
            if (kind == InputEvent::Kind::TouchUp) {
                fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
                fingerPositions_.erase(finger);
            } else {
                fingerPositions_[finger] = pos;
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends button and axis events only for controllers that have been opened.
            SDL_GameControllerOpen(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name =
                SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
            // SDL returns null for a button it does not know, and such a button is dropped.
            if (name) key(std::string("pad ") + asciiLower(name), e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const char* name =
                SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
            if (!name) return true;
            float v = axisValue(e.caxis.value);
            // Triggers run 0..1; sticks -1..1.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
                e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // A trigger value below zero becomes 0, while sticks keep their sign.
                v = std::max(0.0f, v);
            }
            queue_.push_back(InputEvent::padAxis(std::string("pad ") + asciiLower(name), v));
            return true;
        }
        default:
            return false;
    }
}

void SdlInputSource::releaseAll() {
    // Loops over a copy because key() erases from held_ along the way.
    for (const std::string& name : std::set<std::string>(held_)) key(name, false);
    // No event carries a position here, so each finger lifts where it was last seen.
    for (const auto& [finger, pos] : fingerPositions_) {
        queue_.push_back(InputEvent::touch(InputEvent::Kind::TouchUp, finger, pos));
    }
    fingers_.clear();
    fingerPositions_.clear();
}

void SdlInputSource::poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    // Clearing after the copy delivers each event to exactly one poll.
    queue_.clear();
}

}  // namespace engine
