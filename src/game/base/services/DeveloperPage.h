#pragma once

#include <string>

namespace game {

// The app store's page of the game's maker: the "developerPage" address of the build's outside-pages
// settings (see OutsidePages), so that no address is written in code.
class DeveloperPage {
public:
    // Empty, with a warning, when the settings give none.
    static std::string address();
};

}  // namespace game
