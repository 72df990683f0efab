#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ui/DragArea.h"

namespace game {

// The look surface: a full-screen drag area behind the HUD buttons and the zoom slider. It turns the
// platform's drag notifications into process-wide events carrying the finger's screen position (pixels,
// origin bottom-left). On desktop the left mouse button drags as a finger does, and a click of it (a
// press released without a drag) is a shot: `onMouseShotEvent`. While the mouse is looking ("Mouse
// Look" held) the press itself is the shot, since the hand moves the mouse as it clicks. Fingers
// never shoot from here: phones fire with the on-screen button.
class VeshFPSTouchesHandler : public engine::DragArea {
public:
    static inline engine::Event<void(engine::Vec2)> onTouchBeginEvent;
    static inline engine::Event<void(engine::Vec2)> onTouchMovEvent;
    static inline engine::Event<void(engine::Vec2)> onTouchEndEvent;
    static inline engine::Event<void(engine::Vec2)> onMouseShotEvent;

    int fingerID = 0;

    void pointerDown(const engine::PointerEvent& e) override;
    void pointerUp(const engine::PointerEvent& e, bool releasedOver) override;
    void beginDrag(const engine::PointerEvent& e) override;
    void drag(const engine::PointerEvent& e) override;
    void endDrag(const engine::PointerEvent& e) override;

    static void reflect(engine::Reflection<VeshFPSTouchesHandler>& r);

private:
    bool shotOnPress_ = false;
};

}  // namespace game
