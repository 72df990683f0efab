#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The end trigger of one road piece (Root/Piece/Mid/Trigger): the vehicle crossing it has the road's
// root carry the piece left behind ahead.
class PatchEndingDetection : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    static void reflect(engine::Reflection<PatchEndingDetection>& r);
};

}  // namespace game
