#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

// The place a screen keeps free for adverts: while it is active, the built-in ad service lays its
// banners out inside this rect instead of where the service was asked to, so an advert never covers
// what the screen shows. The last slot enabled wins.
class AdSlot : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;

    // The slot adverts go to now, or null when no screen offers one.
    static engine::RectTransform* current();

    static void reflect(engine::Reflection<AdSlot>&) {}
};

}  // namespace game
