#pragma once

#include <string>

namespace app {

std::string version();
// The data folder of the source tree, used when no other data directory is given.
std::string sourceDataDir();

}  // namespace app
