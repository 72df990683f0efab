#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ui/DragArea.h"

namespace game {

// The look surface: a full-screen drag area behind the HUD buttons and the zoom slider. It turns the
// platform's drag notifications into process-wide events carrying the finger's screen position (pixels,
// origin bottom-left). On desktop the left mouse button drags as a finger does.
class VeshFPSTouchesHandler : public engine::DragArea {
public:
    static inline engine::Event<void(engine::Vec2)> onTouchBeginEvent;
    static inline engine::Event<void(engine::Vec2)> onTouchMovEvent;
    static inline engine::Event<void(engine::Vec2)> onTouchEndEvent;

    int fingerID = 0;

    void beginDrag(const engine::PointerEvent& e) override;
    void drag(const engine::PointerEvent& e) override;
    void endDrag(const engine::PointerEvent& e) override;

    static void reflect(engine::Reflection<VeshFPSTouchesHandler>& r);
};

}  // namespace game
