#pragma once

#include <string>

namespace engine {

// The running app's identifier, used to build store and rating addresses.
class AppIdentity {
public:
    static constexpr const char* kDefaultIdentifier = "com.ridgeline.sniper";

    static std::string identifier();
    // An empty identifier is refused with a warning.
    static void setIdentifier(const std::string& identifier);
};

}  // namespace engine
