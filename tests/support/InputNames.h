/*
 * Lists the input names the player's controls read, buttons and axes apart, so that tests can go
 * through them. Each call builds a fresh vector, which the caller may change freely. The names are
 * plain strings that must match the input data exactly, spaces and capitals included; nothing here
 * checks them against it.
 */
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The buttons of data/input.json that the player's controls read.
inline std::vector<std::string> playerButtonNames() {
    std::vector<std::string> names{"Left",
                                   "Right",
                                   "Forward",
                                   "Back",
                                   "Fire",
                                   "Reload",
                                   "Fire Mode",
                                   "Jump",
                                   "Crouch",
                                   "Prone",
                                   "Sprint",
                                   "Lean Left",
                                   "Lean Right",
                                   "Use",
                                   "Toggle Camera",
                                   "Throw Grenade",
                                   "Melee Attack",
                                   "Toggle Flashlight",
                                   "Holster Weapon",
                                   "Drop Weapon",
                                   "Bullet Time",
                                   "Toggle Deadzone Aiming",
                                   "Help",
                                   "Main Menu",
                                   "Pause",
                                   "Select Next Weapon",
                                   "Select Previous Weapon",
                                   "Select Next Grenade"};
    // Adds "Select Weapon 0" to "Select Weapon 9", both ends included, so the 28 names above grow
    // to 38.
    for (int i = 0; i <= 9; ++i) names.push_back("Select Weapon " + std::to_string(i));
    return names;
}

// The axes of data/input.json that the player's controls read.
inline std::vector<std::string> playerAxisNames() {
    // These are kept apart from the buttons although some belong to the same device: the d-pad and
    // the right trigger are listed as axes here.
    return {"Joystick Move X", "Joystick Move Y", "Joystick Look X", "Joystick Look Y", "Mouse X",
            "Mouse Y",         "Xbox R Trigger",  "Xbox Dpad X",     "Xbox Dpad Y",     "Mouse Scroll Wheel"};
}

}  // namespace testing_support
