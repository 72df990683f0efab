#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Moves a damaged database and its -wal/-shm companions to "<file>.corrupt-YYYYMMDD-HHMMSS" so that
// nothing is ever silently emptied. Returns the new name of the main file, or nullopt if it could not
// be moved (the reason is in `error`).
std::optional<std::filesystem::path> moveAsideCorrupt(const std::filesystem::path& file,
                                                      std::error_code& error);

}  // namespace engine
