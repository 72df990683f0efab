#pragma once

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/PointerEvent.h"

namespace game {

// The zoom slider's touch area: hands its drags on to the slider as process-wide events.
class TouchesHandler : public engine::DragArea {
public:
    static inline engine::Event<void(engine::PointerEvent)> THonDragBegin;
    static inline engine::Event<void(engine::PointerEvent)> THonDrag;

    void beginDrag(const engine::PointerEvent& e) override;
    void drag(const engine::PointerEvent& e) override;

    static void reflect(engine::Reflection<TouchesHandler>& r);
};

}  // namespace game
