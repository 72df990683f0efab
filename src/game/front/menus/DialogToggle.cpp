/*
 * Plays the click and passes the panel to Toggle, which does the showing and hiding; Open and
 * Close are reflected by name so that scene buttons can be bound to them.
 */
#include "game/front/menus/DialogToggle.h"

#include "game/base/sound/SoundManager.h"
#include "game/front/menus/Toggle.h"

namespace game {

void DialogToggle::Open() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    Toggle::show(panel);
}

void DialogToggle::Close() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    Toggle::hide(panel);
}

void DialogToggle::reflect(engine::Reflection<DialogToggle>& r) {
    r.field("panel", &DialogToggle::panel)
        .method("Open", &DialogToggle::Open)
        .method("Close", &DialogToggle::Close);
}

RIDGELINE_COMPONENT(DialogToggle, "DialogToggle");

}  // namespace game
