/*
 * Fills a store panel's texts from the economy data each time the panel is enabled, so the data
 * must be loaded by then.
 */
#include "game/front/menus/GunStatsPanel.h"

#include "engine/core/Log.h"
#include "game/base/state/EconomyManager.h"

#include <fmt/format.h>

namespace SingleSceneTemplate {
namespace {

void put(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

void GunStatsPanel::onEnable() {
    const auto& guns = EconomyManager::_weaponsEconomyModels();
    // The index is tested for a negative value before it is cast to an unsigned type, and the
    // attribute list for being empty because front() on an empty vector is undefined. On failure
    // the texts keep what they had.
    if (gunIndex < 0 || gunIndex >= static_cast<int>(guns.size()) ||
        guns[static_cast<std::size_t>(gunIndex)].weaponAtributes.empty()) {
        engine::log::warnf("GunStatsPanel: the game data has no gun {}", gunIndex);
        return;
    }
    const WeaponModel::Weapon& gun = guns[static_cast<std::size_t>(gunIndex)];
    const WeaponModel::Attributes& bought = gun.weaponAtributes.front();
    put(nameText, gun.name);
    // The g format drops trailing zeros: 4.0 gives "4X" and 2.5 gives "2.5X".
    put(zoomText, fmt::format("{:g}X", bought.zoom));
    put(rangeText, fmt::format("{:g} m", bought.range));
    put(fireRateText, fmt::format("{:g} s", bought.fireRate));
    put(clipText, fmt::format("{:g}", bought.clipSize));
}

void GunStatsPanel::reflect(engine::Reflection<GunStatsPanel>& r) {
    r.field("gunIndex", &GunStatsPanel::gunIndex)
        .field("nameText", &GunStatsPanel::nameText)
        .field("zoomText", &GunStatsPanel::zoomText)
        .field("rangeText", &GunStatsPanel::rangeText)
        .field("fireRateText", &GunStatsPanel::fireRateText)
        .field("clipText", &GunStatsPanel::clipText);
}

RIDGELINE_COMPONENT(GunStatsPanel, "GunStatsPanel");

}  // namespace SingleSceneTemplate
