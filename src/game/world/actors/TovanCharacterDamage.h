#pragma once

#include "game/world/actors/TargetDamage.h"

namespace game {

// The damage receiver on a human character's root object; it behaves as the animal receiver does.
class TovanCharacterDamage : public TargetDamage {
public:
    static void reflect(engine::Reflection<TovanCharacterDamage>& r);
};

}  // namespace game
