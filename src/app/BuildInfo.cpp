/*
 * Returns the version text that the RIDGELINE_VERSION macro supplies at compile time.
 */
#include "app/BuildInfo.h"

namespace app {

std::string version() { return RIDGELINE_VERSION; }

}  // namespace app
