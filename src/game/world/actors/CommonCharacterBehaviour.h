#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The base of every human character a level can alert.
class CommonCharacterBehaviour : public engine::Component {
public:
    virtual void onAlert();

    static void reflect(engine::Reflection<CommonCharacterBehaviour>& r);
};

}  // namespace game
