#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The coin dialog's close button.
class CoinScript : public engine::Component {
public:
    void CrossButtonClicked();

    static void reflect(engine::Reflection<CoinScript>& r);
};

}  // namespace game
