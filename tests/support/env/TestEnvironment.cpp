// Linked into every test binary: tests never need a display or a sound card, and they read the
// repository's own data, whether ctest or a developer starts them.
#include <cstdlib>

namespace {

const bool testEnvironmentSet = [] {
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("RIDGELINE_DATA_DIR", RIDGELINE_TEST_DATA_DIR, 0);
    return true;
}();

}  // namespace
