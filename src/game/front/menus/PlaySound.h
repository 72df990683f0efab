#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// Gives animation events and buttons in level data something to call for the dialog and stamp sounds.
class PlaySound : public engine::Component {
public:
    void PlayLevelSound();
    void PlayStampSound();

    static void reflect(engine::Reflection<PlaySound>& r);
};

}  // namespace game
