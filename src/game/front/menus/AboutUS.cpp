/*
 * Forwards the navigation buttons as an event and opens outside pages for the page buttons,
 * looking up each address by index.
 */
#include "game/front/menus/AboutUS.h"

#include "engine/core/Log.h"
#include "engine/platform/OpenAddress.h"
#include "game/base/services/OutsidePages.h"
#include "game/base/sound/SoundManager.h"

namespace game {

namespace {

constexpr int kPageCount = 5;

}  // namespace

void AboutUS::buttonClick(int index) {
    onAUbuttonclick.raise(index);
}

void AboutUS::btnAction(int index) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    // The click sounds even for a refused index: 4 passes, 5 stops here. A page without an address
    // is logged instead of opened.
    if (index < 0 || index >= kPageCount) return;
    std::string address = OutsidePages::aboutPage(index);
    if (address.empty()) {
        engine::log::warnf("AboutUS.btnAction({}): the settings give no address for this page", index);
        return;
    }
    engine::OpenAddress::open(address);
}

void AboutUS::reflect(engine::Reflection<AboutUS>& r) {
    r.method("buttonClick", &AboutUS::buttonClick).method("btnAction", &AboutUS::btnAction);
}

RIDGELINE_COMPONENT(AboutUS, "AboutUS");

}  // namespace game
