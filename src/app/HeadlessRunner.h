#pragma once

#include "app/Application.h"

namespace app {

// Steps the frame loop with a fixed frame time as fast as the machine allows.
int runHeadless(Application& application, const Options& options);

}  // namespace app
