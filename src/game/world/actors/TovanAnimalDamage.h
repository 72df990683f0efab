#pragma once

#include "game/world/actors/TargetDamage.h"

namespace game {

// The damage receiver on an animal's root object.
class TovanAnimalDamage : public TargetDamage {
public:
    static void reflect(engine::Reflection<TovanAnimalDamage>& r);
};

}  // namespace game
