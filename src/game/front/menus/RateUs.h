#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The rating prompt the main menu shows. Rate and never stop it for good ("RateUs" = 1); not now leaves
// it to come back.
class RateUs : public engine::Component {
public:
    void RateUsClicked();
    void NotNowClicked();
    void NeverClicked();

    static void reflect(engine::Reflection<RateUs>& r);

private:
    void close();
};

}  // namespace game
