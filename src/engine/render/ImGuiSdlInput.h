#pragma once

union SDL_Event;
struct ImGuiIO;

namespace engine {

// Feeds SDL mouse, wheel, text and editing keys to ImGui's (1.86, pre-event-queue) IO, for the
// developer overlay. Positions are scaled from window points to drawable pixels.
class ImGuiSdlInput {
public:
    static void mapKeys(ImGuiIO& io);
    // True when ImGui wants this event for itself (the pointer is over an overlay window, a text
    // field has focus): the game should not see it.
    static bool feed(ImGuiIO& io, const SDL_Event& event, float pixelScale);
};

}  // namespace engine
