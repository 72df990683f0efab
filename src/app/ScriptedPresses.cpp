/*
 * Turns a list of timed presses into touches on tagged buttons. Each frame adds to a clock that
 * starts with the gameplay scene and fires the entries that have come due. A press looks its
 * button up in the live scene tree at that moment, so the button need not exist before its time.
 */
#include "app/ScriptedPresses.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace app {

namespace {

constexpr const char* kGameplayScene = "GamePlayScene";

engine::Button* findIn(engine::Transform& t, const std::string& tag) {
    engine::GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return nullptr;
    // A tagged object without a usable button does not end the search; its children and later
    // siblings are still tried.
    if (go.tag() == tag) {
        auto* button = go.getComponent<engine::Button>();
        if (button && button->interactable && button->isActiveAndEnabled()) return button;
    }
    for (int i = 0; i < t.childCount(); ++i) {
        if (engine::Button* b = findIn(*t.child(i), tag)) return b;
    }
    return nullptr;
}

}  // namespace

ScriptedPresses::ScriptedPresses(engine::ScriptedInput& input, std::vector<ScriptedPress> presses)
    : input_(input), presses_(std::move(presses)) {
    // frameStart stops at the first entry not yet due, which needs ascending times; the stable
    // sort keeps presses with equal times in the order given.
    std::stable_sort(presses_.begin(), presses_.end(),
                     [](const ScriptedPress& a, const ScriptedPress& b) { return a.at < b.at; });
}

engine::Button* ScriptedPresses::findActiveButton(engine::World& world, const std::string& tag) {
    for (engine::GameObject* root : world.roots()) {
        if (engine::Button* b = findIn(root->transform(), tag)) return b;
    }
    return nullptr;
}

engine::Vec2 ScriptedPresses::screenCentre(engine::Button& button) {
    auto* rect = button.gameObject().getComponent<engine::RectTransform>();
    return rect ? rect->screenRect().center() : engine::Vec2{0};
}

void ScriptedPresses::press(engine::ScriptedInput& input, engine::Button& button, int finger) {
    const engine::Vec2 at = screenCentre(button);
    input.touchDown(finger, at).nextFrame().touchUp(finger, at);
}

bool ScriptedPresses::pressButton(engine::World& world, engine::ScriptedInput& input, const std::string& tag,
                                  int finger) {
    engine::Button* button = findActiveButton(world, tag);
    if (!button) {
        engine::log::warnf("Scripted press: no active button tagged '{}'", tag);
        return false;
    }
    engine::log::infof("Scripted press: '{}'", tag);
    press(input, *button, finger);
    return true;
}

void ScriptedPresses::frameStart(engine::World& world) {
    if (!started_) {
        engine::SceneManager* scenes = engine::SceneManager::of(world);
        if (!scenes || scenes->activeScene() != kGameplayScene) return;
        // The frame that first sees the scene adds nothing to the clock, so a press at 0 goes out
        // one frame later.
        started_ = true;
        return;
    }
    const engine::Clock& clock = world.clock();
    elapsed_ += clock.timeScale() > 0 ? clock.deltaTime() : clock.unscaledDeltaTime();
    // The margin absorbs rounding in the summed frame times: 0.9999999999 still meets a press at
    // 1.0. Entries 0 to 7 use fingers 9 to 16, and entry 8 starts again at 9.
    while (next_ < presses_.size() && presses_[next_].at <= elapsed_ + 1e-9) {
        // Presses due in the same frame each take their own finger.
        pressButton(world, input_, presses_[next_].tag, kFinger + static_cast<int>(next_ % 8));
        // Moves on even when no button was found, so a missed press is not retried.
        ++next_;
    }
}

}  // namespace app
