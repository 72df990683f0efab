#pragma once

#include "engine/input/InputSource.h"

#include <map>
#include <set>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

// Turns SDL's keyboard, mouse, wheel, touch and game-controller events into the input module's
// events, in screen pixels with the origin bottom-left. The window loop hands every event to
// handle(); the input system polls once per frame.
class SdlInputSource : public InputSource {
public:
    // The drawable size; pixelScale is drawable pixels per window point (above 1 on high-DPI screens).
    void setSurface(int widthPixels, int heightPixels, float pixelScale);
    // False when the event is not input (window events and the like).
    bool handle(const SDL_Event& event);
    // Releases every held key, button and finger: after a focus loss nothing may stay pressed.
    void releaseAll();
    void poll(std::vector<InputEvent>& out) override;

    // "space", "r", "left shift", "f1": SDL's key name in lower case.
    static std::string keyName(int sdlKeycode);

private:
    void key(const std::string& name, bool down);
    int fingerIndex(long long sdlFinger, bool allocate);
    Vec2 toScreen(float windowX, float windowY) const;

    std::vector<InputEvent> queue_;
    std::set<std::string> held_;
    std::map<long long, int> fingers_;
    std::map<int, Vec2> fingerPositions_;
    int width_ = 1280;
    int height_ = 720;
    float scale_ = 1;
};

}  // namespace engine
