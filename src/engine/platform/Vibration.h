#pragma once

namespace engine {

// Desktops have no vibration motor: the call is kept so game code reads the same, and it is logged.
class Vibration {
public:
    static void vibrate();
};

}  // namespace engine
