#pragma once

#include <filesystem>
#include <string>

namespace app {

// A checksum of every file under the game's data folder (names and contents, in name order): a replay
// recorded with other data would not play the same, so it carries this and is refused on a mismatch.
std::string dataChecksum(const std::filesystem::path& dataDir);

}  // namespace app
