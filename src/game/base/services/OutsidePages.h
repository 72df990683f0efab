#pragma once

#include <string>

namespace game {

// The addresses of the pages outside the game (the about page's social and privacy pages, the game's
// store page), read from the build's settings file "settings/pages.json" in the data directory, so that
// none of them is written in code. Whatever is read still goes through engine::OpenAddress, which opens
// only http and https.
class OutsidePages {
public:
    static constexpr const char* kResource = "settings/pages";

    // The about page's address for `index` (0..4), or empty when the settings give none.
    static std::string aboutPage(int index);
    // The store's page of the running game: the "storeDetails" address with "{id}" replaced by the app
    // identifier; empty when the settings give none.
    static std::string storeDetailsPage();
};

}  // namespace game
