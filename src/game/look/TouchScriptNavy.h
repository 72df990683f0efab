#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "kit/PlayerVitals.h"

namespace game {

class SmoothMouseLook;

// Turns successive finger positions on the look surface into yaw and pitch on the rig's SmoothMouseLook:
// so many pixels of drag per degree, more while the scope is zoomed in.
class TouchScriptNavy : public engine::Component {
public:
    // The look surface's events, announced again to the look receiver.
    static inline engine::Event<void(engine::Vec2)> onTouchBeginEvent;
    static inline engine::Event<void(engine::Vec2)> onTouchMovEvent;
    static inline engine::Event<void(engine::Vec2)> onTouchEndEvent;

    // Pixels of drag per degree of turn while zoomed; rewritten as the zoom slider moves.
    float ZoomedTouchDrag = 50;
    float UnZoomedTouchDrag = 5;
    // Pixels per degree at full zoom; a copy of ZoomedTouchDrag taken on the first frame.
    float defaultZoomedTouchDrag = 50;
    engine::Ref<kit::PlayerVitals> FPSPlayerComponent;
    engine::Ref<SmoothMouseLook> smoothMouseLook;
    float sx = 0;
    float sy = 0;

    void OnTouchDown(engine::Vec2 position);
    void OnTouchMoved(engine::Vec2 position);
    void OnTouchUp(engine::Vec2 position);
    // The zoom slider's value, 0 at the bottom to 1 at the top, while it is above 0.
    void updateTouchDragWithSlider(float sliderValue);
    // The pixels per degree that apply now.
    float currentTouchDrag() const;

    void start() override;
    void onDestroy() override;

    static void reflect(engine::Reflection<TouchScriptNavy>& r);

private:
    bool subscribed_ = false;
};

}  // namespace game
