#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The base of every animal a level can alert.
class CommonAnimalBehaviour : public engine::Component {
public:
    virtual void onAlert();

    static void reflect(engine::Reflection<CommonAnimalBehaviour>& r);
};

}  // namespace game
