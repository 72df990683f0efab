/*
 * Turns fail hints and scene enumerators into text, with a defined result for values outside
 * either enumeration.
 */
#include "game/base/state/Constants.h"

#include <array>
#include <string_view>

namespace SingleSceneTemplate {
namespace {

// Indexed by LevelFailHintEnum, so order matters and repeated texts must stay: 4 and 5 share one,
// as do 3 and 13. A new hint needs its text at its own number.
constexpr std::array<std::string_view, 14> failHintTexts{
    "You are DEAD, The Hunter Becomes the HUNTED",
    "You MISSED the HEADSHOT, TRY AGAIN.",
    "You KILLED an Innocent Bystander",
    "You Killed the Wrong Animal!",
    "You are Too SLOW, Pick UP the PACE!",
    "You are Too SLOW, Pick UP the PACE!",
    "You cannot kill Police Officers!",
    "You wasted the Bullet!",
    "Watch out for the Sniper!",
    "Rescue The Hostage First!",
    "Too Slow. Animals are hidden now.",
    "The Drone has captured your location. You are DOOMED",
    "You failed to make it look like an Accident",
    "You Killed the Wrong Animal!",
};

}  // namespace

std::string Constants::LevelFailHintTexts(LevelFailHintEnum failHint) {
    const int index = static_cast<int>(failHint);
    // Both ends are checked because any integer can be cast to the enum; -1 and 14 give empty.
    if (index < 0 || index >= static_cast<int>(failHintTexts.size())) return {};
    return std::string(failHintTexts[static_cast<std::size_t>(index)]);
}

std::string Constants::sceneName(SceneNameEnum scene) {
    const int value = static_cast<int>(scene);
    // The null pointer only selects the table by its type. Value 2 gives "GamePlayScene"; 7
    // matches nothing and gives "7".
    for (const auto& [name, number] : enumNames(static_cast<SceneNameEnum*>(nullptr))) {
        if (number == value) return name;
    }
    return std::to_string(value);
}

}  // namespace SingleSceneTemplate
