#pragma once

#include <string>

namespace app {

std::string version();

}  // namespace app
