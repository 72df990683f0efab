/*
 * Translates SDL events into ImGui's IO fields, which ImGui reads at its next NewFrame. mapKeys
 * has to run once for an IO before its editing keys work; feed is then called for each event. The
 * returned capture flags were worked out by the latest NewFrame, so they describe the previous
 * frame's layout and focus. The IO is updated whether or not the event is captured.
 */
#include "engine/render/ImGuiSdlInput.h"

#include <SDL.h>
#include <imgui.h>

namespace engine {

void ImGuiSdlInput::mapKeys(ImGuiIO& io) {
    // KeyMap holds indexes into KeysDown. feed indexes that array by scancode, so these entries
    // must be scancodes too, not SDL keycodes.
    io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
    io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
    io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
    io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
    io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
    io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
    io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
    io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
    io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
    io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
    io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
}

bool ImGuiSdlInput::feed(ImGuiIO& io, const SDL_Event& e, float pixelScale) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            io.MousePos = ImVec2(static_cast<float>(e.motion.x) * pixelScale,
                                 static_cast<float>(e.motion.y) * pixelScale);
            return io.WantCaptureMouse;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // ImGui numbers left 0, right 1 and middle 2; any other button is reported as the
            // middle one.
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // Taking the position from the click itself puts it in the right place even if no
            // motion event came before.
            io.MousePos = ImVec2(static_cast<float>(e.button.x) * pixelScale,
                                 static_cast<float>(e.button.y) * pixelScale);
            io.MouseDown[b] = e.type == SDL_MOUSEBUTTONDOWN;
            return io.WantCaptureMouse;
        }
        case SDL_MOUSEWHEEL:
            // Added up, since several wheel events can arrive within one frame; ImGui clears the
            // sum at the end of the frame.
            io.MouseWheel += static_cast<float>(e.wheel.y);
            return io.WantCaptureMouse;
        case SDL_TEXTINPUT:
            io.AddInputCharactersUTF8(e.text.text);
            return io.WantCaptureKeyboard;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int sc = e.key.keysym.scancode;
            // A scancode outside the array is dropped, but the modifiers below are still
            // refreshed.
            if (sc >= 0 && sc < static_cast<int>(IM_ARRAYSIZE(io.KeysDown)))
                io.KeysDown[sc] = e.type == SDL_KEYDOWN;
            // Modifiers come from SDL's current state, so either the left or the right key of a
            // pair sets the flag.
            SDL_Keymod mod = SDL_GetModState();
            io.KeyShift = (mod & KMOD_SHIFT) != 0;
            io.KeyCtrl = (mod & KMOD_CTRL) != 0;
            io.KeyAlt = (mod & KMOD_ALT) != 0;
            return io.WantCaptureKeyboard;
        }
        default:
            return false;
    }
}

}  // namespace engine
