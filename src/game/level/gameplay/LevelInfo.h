#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Reflection.h"

namespace game {

// Marks an entry of the level-selection list with the kind of hunt it is.
class LevelInfo : public engine::Component {
public:
    enum class Leveltype : int { DeerHunt = 0, WildHunt = 1, PredatorHunt = 2 };

    Leveltype type = Leveltype::DeerHunt;
    int LevelNumber = 0;

    static void reflect(engine::Reflection<LevelInfo>& r);
};

RIDGELINE_ENUM_NAMES(LevelInfo::Leveltype, {"DeerHunt", 0}, {"WildHunt", 1}, {"PredatorHunt", 2})

}  // namespace game
