#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Opens web addresses in the user's browser through xdg-open. Only http and https addresses with a
// plain host name are passed on; they go as one argument of an argument vector, never to a shell.
class OpenAddress {
public:
    // Receives the full argument vector ({"xdg-open", url}); returns whether it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static bool open(const std::string& url);
    static bool isAllowed(const std::string& url);

    // Tests capture the argument vector instead of starting a browser; an empty launcher restores the real
    // one.
    static void setLauncher(Launcher launcher);
};

}  // namespace engine
