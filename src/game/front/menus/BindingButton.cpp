/*
 * Lets a settings box capture the next key press and hand it to ControlBindings. Listen shows the
 * prompt and holds the UI's keys, update waits for a press, and rebind's change event brings the
 * boxes back to their key names through refresh. The box now listening is shared by all boxes.
 */
#include "game/front/menus/BindingButton.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/base/sound/SoundManager.h"
#include "game/front/menus/ControlBindings.h"

namespace game {

namespace {

BindingButton*& listener() {
    static BindingButton* current = nullptr;
    return current;
}

void holdKeys(engine::World& world, bool held) {
    if (engine::UiSystem* ui = engine::UiSystem::of(world)) ui->holdKeys(held);
}

}  // namespace

void BindingButton::onEnable() {
    ControlBindings::onChanged.add(this, &BindingButton::refresh);
    refresh();
}

void BindingButton::onDisable() {
    ControlBindings::onChanged.remove(this, &BindingButton::refresh);
    stopListening();
}

void BindingButton::Listen() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    // The other box must stop first: its stopListening releases the key hold, which would undo the
    // one taken below.
    if (BindingButton* other = listener(); other && other != this) other->stopListening();
    listener() = this;
    listening_ = true;
    holdKeys(world(), true);
    skipFrame_ = true;
    if (engine::Text* t = label.get()) t->text = pad ? "PRESS A PAD BUTTON" : "PRESS A KEY";
}

void BindingButton::stopListening() {
    // Clears just its own entry, so disabling an idle box does not end another box's turn.
    if (listener() == this) listener() = nullptr;
    if (!listening_) return;
    listening_ = false;
    holdKeys(world(), false);
    refresh();
}

std::string BindingButton::pressedKey() const {
    for (const std::string& key : engine::Input::keysPressed()) {
        // Escape counts for either kind, so a pad box can be cancelled from the keyboard.
        if (key == "escape" || ControlBindings::isPadKey(key) == pad) return key;
    }
    return {};
}

void BindingButton::update() {
    if (!listening_) return;
    if (skipFrame_) {
        skipFrame_ = false;
        return;
    }
    const std::string key = pressedKey();
    if (key.empty()) return;
    if (key == "escape") {
        stopListening();
        return;
    }
    // Cleared before rebind raises onChanged: refresh does nothing while listening_ is set, and
    // the prompt would stay on the label.
    listening_ = false;
    if (listener() == this) listener() = nullptr;
    holdKeys(world(), false);
    ControlBindings::rebind(world(), buttons, key);
}

void BindingButton::refresh() {
    engine::Text* t = label.get();
    if (!t || listening_ || buttons.empty()) return;
    t->text = ControlBindings::describe(ControlBindings::keysOf(world(), buttons.front(), pad));
}

void BindingButton::reflect(engine::Reflection<BindingButton>& r) {
    r.field("buttons", &BindingButton::buttons)
        .field("pad", &BindingButton::pad)
        .field("label", &BindingButton::label)
        .method("Listen", &BindingButton::Listen);
}

RIDGELINE_COMPONENT(BindingButton, "BindingButton");

}  // namespace game
