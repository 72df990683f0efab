#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// Starts and stops the scratch sound from animation events and buttons in level data.
class ScratchHandler : public engine::Component {
public:
    void PlayScratchSound();
    void StopScratchSound();

    static void reflect(engine::Reflection<ScratchHandler>& r);
};

}  // namespace game
