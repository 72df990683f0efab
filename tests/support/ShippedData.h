#pragma once

#include <string>

namespace testing_support {

// The repository's data folder: the test environment names it, so it does not hang on how the
// compiler spelled this file's path.
std::string shippedDataDir();

// Prefabs and clips load from the shipped data folder, as the game finds them.
void useShippedPrefabs();
void useShippedClips();

}  // namespace testing_support
