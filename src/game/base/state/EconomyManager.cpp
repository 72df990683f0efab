/*
 * Turns the game data text into a JSON tree, copies its figures into plain vectors in one static
 * catalogue and serves them by index. loadGameEconomy runs three steps in turn, guns, then
 * objectives, then level figures; they walk the tree through Node helpers, which throw DataError
 * with the JSON path, and loadGameEconomy catches it and logs. The level readers go through
 * readAt, which answers an index outside the loaded range with a default. Each warning is given
 * once per reader until the next load clears the marks.
 */
#include "game/base/state/EconomyManager.h"

#include <array>
#include <bitset>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/base/state/JsonText.h"

namespace SingleSceneTemplate {

using nlohmann::json;

// The values index both readerNames and the reported bits, so a new reader needs a name at the
// same position there. Count must stay last, because it sizes the bitset.
enum class EconomyManager::Reader : int {
    KillCount,
    Xp,
    Coins,
    RecommendedWeapon,
    Objective,
    WeaponPrice,
    Count
};

struct EconomyManager::Catalogue {
    // The load steps read from this tree through references, so it is replaced before the first
    // step and must stay put until the last one ends.
    json document;
    std::vector<WeaponModel::Weapon> weaponsEconomyModels;
    std::vector<std::string> objectiveTxts;
    // This array and the three below are parallel: entry n of each comes from element n of
    // "Economy".
    std::vector<std::int32_t> killCountArr;
    std::vector<std::int32_t> xpArr;
    std::vector<std::int32_t> coinsArr;
    std::vector<std::int32_t> recommendedWeaponArr;
    // One bit per reader, set once its missing-entry warning has been logged.
    std::bitset<static_cast<std::size_t>(Reader::Count)> reported;
};

namespace {

constexpr const char* resourceName = "GameData";

// In the order of Reader. WeaponPrice has a name here only to keep the positions matched, since
// weaponPrice words its own warning.
constexpr std::array<const char*, 6> readerNames{"_killCountArr",  "_xpArr",
                                                 "_coinsArr",      "_recommendedWeaponArr",
                                                 "_objectiveTxts", "_weaponsEconomyModels"};

// A fault in the data; carries the JSON path and the reason.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A node with the path it was reached by, so that a fault can say where it is.
struct Node {
    // Points into the catalogue's tree without owning it, so a Node must not outlive that tree or
    // a change to it.
    const json& value;
    std::string path;
};

// Steps down one level and extends the path: from the root with its empty path, "Shop" gives
// "Shop", and "Weapons" below that gives "Shop/Weapons".
Node member(const Node& object, const char* name) {
    if (!object.value.is_object()) {
        throw DataError((object.path.empty() ? "(root)" : object.path) + " is not an object");
    }
    const std::string path = object.path.empty() ? name : object.path + "/" + name;
    const auto found = object.value.find(name);
    if (found == object.value.end()) throw DataError(path + " is missing");
    return {*found, path};
}

// The elements of `name` in `object`, which must be an array.
Node arrayMember(const Node& object, const char* name) {
    Node array = member(object, name);
    if (!array.value.is_array()) throw DataError(array.path + " is not an array");
    return array;
}

// Does no bounds check, so the index must be below the array's size. Element 2 of "Shop/Weapons"
// gets the path "Shop/Weapons[2]".
Node element(const Node& array, std::size_t index) {
    return {array.value[index], array.path + "[" + std::to_string(index) + "]"};
}

// Numbers arrive here already as strings. A boolean passes too, as "true" or "false", so one used
// as a price is refused later, by the number parse.
std::string textOf(const Node& node) {
    std::optional<std::string> text = game::JsonText::scalarText(node.value);
    if (!text) throw DataError(node.path + " is not a text or a number");
    // The move takes the string out of the optional, where a plain return of *text would copy it.
    return std::move(*text);
}

float floatMember(const Node& object, const char* name) {
    const Node node = member(object, name);
    const std::string text = textOf(node);
    const std::optional<float> value = game::JsonText::toFloat(text);
    if (!value) throw DataError(node.path + ": \"" + text + "\" is not a decimal number");
    return *value;
}

// `least` keeps out figures that would turn the economy round: a negative price pays the buyer, a
// negative reward takes coins away, and a level needing no kill fails at once.
std::int32_t intMember(const Node& object, const char* name,
                       std::int32_t least = std::numeric_limits<std::int32_t>::min()) {
    const Node node = member(object, name);
    const std::string text = textOf(node);
    const std::optional<std::int32_t> value = game::JsonText::toInt32(text);
    if (!value) throw DataError(node.path + ": \"" + text + "\" is not a 32-bit whole number");
    // The bound itself is allowed: with a least of 0, "0" passes and "-5" throws. The default
    // least lets the whole 32-bit range through.
    if (*value < least)
        throw DataError(node.path + ": " + text + " is below the least allowed, " + std::to_string(least));
    return *value;
}

}  // namespace

// Built empty on first use, so reads made before any load find no entries and get the defaults.
EconomyManager::Catalogue& EconomyManager::catalogue() {
    static Catalogue instance;
    return instance;
}

bool EconomyManager::loadGameEconomy() {
    const std::optional<std::string> text = engine::Resources::loadText(resourceName);
    if (!text) {
        engine::log::errorf("{}: resource not found; the catalogue is unchanged", resourceName);
        return false;
    }
    std::string problem;
    // Parsed into a local first, so that a broken document cannot disturb the tree and arrays
    // already in use.
    std::optional<json> document = game::JsonText::parse(*text, problem);
    if (!document) {
        engine::log::errorf("{}: not a JSON document ({}); load abandoned, the catalogue is unchanged",
                            resourceName, problem);
        return false;
    }
    Catalogue& c = catalogue();
    c.document = std::move(*document);
    // Cleared before the steps, so a gap that remains after this load is warned about again.
    c.reported.reset();
    // The first fault ends the sequence. A bad objective, for example, leaves the new guns, the
    // objectives read before it and the level figures of the previous load.
    try {
        loadWeaponEconomyModels();
        loadObjectiveTxts();
        LoadlevelRewardsandChallenge();
    } catch (const DataError& fault) {
        engine::log::errorf("{}: {}; load abandoned", resourceName, fault.what());
        return false;
    }
    engine::log::debugf("{}: {} guns, {} objectives, {} levels", resourceName, c.weaponsEconomyModels.size(),
                        c.objectiveTxts.size(), c.killCountArr.size());
    return true;
}

void EconomyManager::loadWeaponEconomyModels() {
    Catalogue& c = catalogue();
    // The array is looked up before the old guns are cleared, so if "Shop" or "Weapons" is missing
    // the previous guns stay.
    const Node weapons = arrayMember(member({c.document, ""}, "Shop"), "Weapons");
    c.weaponsEconomyModels = {};
    c.weaponsEconomyModels.reserve(weapons.value.size());
    for (std::size_t i = 0; i < weapons.value.size(); ++i) {
        const Node entry = element(weapons, i);
        WeaponModel::Weapon weapon;
        weapon.id = textOf(member(entry, "id"));
        weapon.name = textOf(member(entry, "Name"));
        const Node upgrades = arrayMember(entry, "Upgrades");
        weapon.weaponAtributes.reserve(upgrades.value.size());
        for (std::size_t k = 0; k < upgrades.value.size(); ++k) {
            const Node upgrade = element(upgrades, k);
            const float zoom = floatMember(upgrade, "Zoom");
            const float range = floatMember(upgrade, "Range");
            const float fireRate = floatMember(upgrade, "FireRate");
            const float clipSize = floatMember(upgrade, "ClipSize");
            // A price of 0 is accepted, so an upgrade may be free.
            const std::int32_t price = intMember(upgrade, "Price", 0);
            weapon.weaponAtributes.emplace_back(zoom, range, fireRate, clipSize, price);
        }
        // Stored only once all its upgrades are read. A fault in gun 3 leaves guns 0 to 2 complete
        // and no half-filled gun 3.
        c.weaponsEconomyModels.push_back(std::move(weapon));
    }
}

void EconomyManager::loadObjectiveTxts() {
    Catalogue& c = catalogue();
    const Node objectives = arrayMember(member({c.document, ""}, "LevelsData"), "Objectives");
    c.objectiveTxts = {};
    c.objectiveTxts.reserve(objectives.value.size());
    // The position in the array is the level index. Nothing compares this length with that of
    // "Economy", so a level can have figures but no objective text.
    for (std::size_t n = 0; n < objectives.value.size(); ++n) {
        c.objectiveTxts.push_back(textOf(element(objectives, n)));
    }
}

void EconomyManager::LoadlevelRewardsandChallenge() {
    Catalogue& c = catalogue();
    const Node economy = arrayMember(member({c.document, ""}, "LevelsData"), "Economy");
    c.killCountArr = {};
    c.xpArr = {};
    c.coinsArr = {};
    c.recommendedWeaponArr = {};
    for (std::size_t n = 0; n < economy.value.size(); ++n) {
        const Node entry = element(economy, n);
        // All four first, so that the arrays keep one length even when an entry is faulty.
        const std::int32_t killCount = intMember(entry, "KillCount", 1);
        const std::int32_t xp = intMember(entry, "XP", 0);
        const std::int32_t coins = intMember(entry, "Coins", 0);
        // No lower bound is given, so negative numbers are stored as they are.
        const std::int32_t recommendedWeapon = intMember(entry, "RecommendedWeapon");
        c.killCountArr.push_back(killCount);
        c.xpArr.push_back(xp);
        c.coinsArr.push_back(coins);
        c.recommendedWeaponArr.push_back(recommendedWeapon);
    }
}

// Gives true on the first call for a reader since the last load, and marks it, so that a lookup
// repeated every frame cannot flood the log.
bool EconomyManager::firstReport(Reader reader) {
    // This is the bitset's proxy, not a bool: assigning to it below changes the stored bit, which
    // is why the old state is copied out first.
    auto bit = catalogue().reported[static_cast<std::size_t>(reader)];
    const bool first = !bit;
    bit = true;
    return first;
}

// Returns a copy, so the result stays valid across a later load. With 20 entries, index 19 is the
// last one served; 20 or -1 gives the fallback.
template <typename T>
T EconomyManager::readAt(const std::vector<T>& array, int index, const T& fallback, Reader reader) {
    if (index >= 0 && static_cast<std::size_t>(index) < array.size())
        return array[static_cast<std::size_t>(index)];
    if (firstReport(reader)) {
        engine::log::warnf("{}: {} has no entry for level index {} ({} loaded); using '{}'", resourceName,
                           readerNames[static_cast<std::size_t>(reader)], index, array.size(), fallback);
    }
    return fallback;
}

std::int32_t EconomyManager::killCount(int levelIndex) {
    return readAt(catalogue().killCountArr, levelIndex, std::int32_t{1}, Reader::KillCount);
}

std::int32_t EconomyManager::xp(int levelIndex) {
    return readAt(catalogue().xpArr, levelIndex, std::int32_t{0}, Reader::Xp);
}

std::int32_t EconomyManager::coins(int levelIndex) {
    return readAt(catalogue().coinsArr, levelIndex, std::int32_t{0}, Reader::Coins);
}

std::int32_t EconomyManager::recommendedWeapon(int levelIndex) {
    return readAt(catalogue().recommendedWeaponArr, levelIndex, std::int32_t{1}, Reader::RecommendedWeapon);
}

std::string EconomyManager::objectiveText(int levelIndex) {
    return readAt(catalogue().objectiveTxts, levelIndex, std::string{}, Reader::Objective);
}

// Gives 0 when no level is loaded, so a caller that wraps an index by this count must check for
// that first.
int EconomyManager::levelCount() {
    return static_cast<int>(catalogue().killCountArr.size());
}

// Both indices are checked, since guns may differ in their number of upgrades: one with 3 has
// prices at 0 to 2 and nullopt at 3. Misses of either kind share one warning mark, so after the
// first the others are silent until the next load.
std::optional<std::int32_t> EconomyManager::weaponPrice(int gunIndex, int upgradeIndex) {
    const auto& weapons = catalogue().weaponsEconomyModels;
    if (gunIndex >= 0 && static_cast<std::size_t>(gunIndex) < weapons.size()) {
        const auto& upgrades = weapons[static_cast<std::size_t>(gunIndex)].weaponAtributes;
        if (upgradeIndex >= 0 && static_cast<std::size_t>(upgradeIndex) < upgrades.size()) {
            return upgrades[static_cast<std::size_t>(upgradeIndex)].PRICE();
        }
    }
    if (firstReport(Reader::WeaponPrice)) {
        engine::log::warnf("{}: no price for gun {} at upgrade {} ({} guns loaded)", resourceName, gunIndex,
                           upgradeIndex, weapons.size());
    }
    return std::nullopt;
}

// The reference stays bound to the same vector across loads, but iterators and references to its
// elements do not survive one. The same holds for the accessors below.
const std::vector<WeaponModel::Weapon>& EconomyManager::_weaponsEconomyModels() {
    return catalogue().weaponsEconomyModels;
}
const std::vector<std::string>& EconomyManager::_objectiveTxts() {
    return catalogue().objectiveTxts;
}
const std::vector<std::int32_t>& EconomyManager::_killCountArr() {
    return catalogue().killCountArr;
}
const std::vector<std::int32_t>& EconomyManager::_xpArr() {
    return catalogue().xpArr;
}
const std::vector<std::int32_t>& EconomyManager::_coinsArr() {
    return catalogue().coinsArr;
}
const std::vector<std::int32_t>& EconomyManager::_recommendedWeaponArr() {
    return catalogue().recommendedWeaponArr;
}

}  // namespace SingleSceneTemplate
