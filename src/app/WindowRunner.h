#pragma once

#include "app/Application.h"

namespace app {

// Plays in a real window until the player quits.
int runWindow(Application& application, const Options& options);

}  // namespace app
