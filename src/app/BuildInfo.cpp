/*
 * Returns the version and source data folder supplied by build-time macros.
 */
#include "app/BuildInfo.h"

namespace app {

std::string version() { return RIDGELINE_VERSION; }
std::string sourceDataDir() { return RIDGELINE_SOURCE_DATA_DIR; }

}  // namespace app
