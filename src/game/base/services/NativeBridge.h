#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// Calls into the platform side of the game by class and method name, the way a phone build reaches its
// own native utility class. The desktop build registers its local implementations under the same names.
class NativeBridge {
public:
    using StaticMethod = std::function<void(const std::vector<std::string>& args)>;

    static void registerStatic(const std::string& className, const std::string& method, StaticMethod fn);
    // False, with a warning, when no such class and method are registered.
    static bool callStatic(const std::string& className, const std::string& method,
                           const std::vector<std::string>& args = {});
};

}  // namespace game
