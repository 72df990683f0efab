/*
 * Drags the HUD's zoom slider upward with a scripted finger and judges from the camera's field of
 * view whether that zoomed. The first step call scripts the whole gesture through startDrag. Later
 * calls wait for the input to go idle and some frames to pass, then compare the field of view with
 * the value kept from the start. The verdict is final: once out of Working, step returns the same
 * state and leaves the input alone.
 */
#include "app/AutoplayZoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/weapon/SliderController.h"

#include <algorithm>

namespace app {

namespace {

// Frames for the field of view to follow the slider after the finger lifts.
constexpr int kFramesToJudge = 8;
constexpr int kDragSteps = 4;

// Gives null when a link of the chain is missing or the slider is inactive, which startDrag passes
// on as a failed start.
engine::RectTransform* sliderRect() {
    game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
    game::GamePlayUIManager* ui = gpm ? gpm->_gamePlayUIManager.get() : nullptr;
    game::SliderController* slider = ui ? ui->_sliderController.get() : nullptr;
    if (!slider || !slider->gameObject().activeInHierarchy()) return nullptr;
    return slider->gameObject().getComponent<engine::RectTransform>();
}

}  // namespace

AutoplayZoom::AutoplayZoom(engine::ScriptedInput& input, int finger) : input_(input), finger_(finger) {}

bool AutoplayZoom::startDrag(engine::World& world, float fraction) {
    engine::RectTransform* track = sliderRect();
    engine::Camera* camera = engine::Camera::main(world);
    if (!track || !camera) return false;
    engine::Transform* handleT = track->transform().find("Handle");
    auto* handle = handleT ? handleT->gameObject().getComponent<engine::RectTransform>() : nullptr;
    const engine::UiRect trackRect = track->screenRect();
    // Without a "Handle" child the finger goes down at the middle of the track's min.y edge.
    const engine::Vec2 from =
        handle ? handle->screenRect().center() : engine::Vec2{trackRect.center().x, trackRect.min.y};
    // The drag threshold is travel the slider never sees.
    const float rise =
        std::clamp(fraction, 0.0f, 1.0f) * trackRect.height() + engine::UiSystem::dragThreshold() + 2.0f;
    input_.touchDown(finger_, from).nextFrame();
    // The rise is spread over equal moves, one a frame. With a track 200 high, fraction 0.5 and a
    // threshold of 10, rise is 112 and the moves reach 28, 56, 84 and 112.
    for (int i = 1; i <= kDragSteps; ++i) {
        input_.touchMove(finger_, from + engine::Vec2{0.0f, rise * static_cast<float>(i) / kDragSteps})
            .nextFrame();
    }
    input_.touchUp(finger_, from + engine::Vec2{0.0f, rise});
    fovBefore_ = camera->fieldOfView;
    dragging_ = true;
    framesSinceDrag_ = 0;
    return true;
}

AutoplayZoom::State AutoplayZoom::step(engine::World& world, float fraction) {
    if (state_ != State::Working) return state_;
    if (!dragging_) {
        // A failed start is not tried again on a later frame.
        if (!startDrag(world, fraction)) state_ = State::Unavailable;
        return state_;
    }
    // The counter sits behind the idle test, so only frames after the gesture has ended count; the
    // eighth of them judges.
    if (!input_.idle() || ++framesSinceDrag_ < kFramesToJudge) return state_;
    engine::Camera* camera = engine::Camera::main(world);
    // The drop must exceed 0.5 to count: from 60, a view of 59.5 is still unzoomed. A camera that
    // has gone also counts as unzoomed.
    const bool narrowed = camera && camera->fieldOfView < fovBefore_ - 0.5f;
    state_ = narrowed ? State::Zoomed : State::Unavailable;
    if (!narrowed) engine::log::info("Autoplay: the zoom slider did not narrow the view; playing unzoomed");
    return state_;
}

}  // namespace app
