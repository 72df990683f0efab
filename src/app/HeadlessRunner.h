#pragma once

#include "app/Application.h"

namespace app {

class ReplayPlayback;

// Steps the frame loop with a fixed frame time as fast as the machine allows; a replay steps it with the
// recorded frame times, to its last recorded frame.
int runHeadless(Application& application, const Options& options, ReplayPlayback* replay = nullptr);

}  // namespace app
