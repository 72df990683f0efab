#pragma once

namespace testing_support {

// Prefabs and clips load from the shipped data folder, as the game finds them.
void useShippedPrefabs();
void useShippedClips();

}  // namespace testing_support
