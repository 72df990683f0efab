#pragma once

#include <string>
#include <string_view>

namespace engine {

// Key, button and axis names compare in lower case; only ASCII letters change.
std::string asciiLower(std::string_view s);

}  // namespace engine
