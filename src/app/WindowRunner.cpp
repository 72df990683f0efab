#include "app/WindowRunner.h"

#include <iostream>

namespace app {

int runWindow(Application&, const Options&) {
    std::cerr << "ridgeline: the window build is not there yet; run with --headless\n";
    return 2;
}

}  // namespace app
