#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// The entry points of the fuzz targets. libFuzzer calls them with generated inputs; the regression
// test replays every input kept under fuzz/regressions through the very same functions, so a crash
// found once stays fixed without clang. Each returns 0, as libFuzzer expects.
namespace fuzz {

// Where inputs that once crashed are kept, one folder per entry point.
std::filesystem::path regressionDir();

// The input as a scene file and as a prefab, building objects with the engine's component types, a
// component with a field of every kind (FuzzFields) and the shipped prefabs, whose game components
// are unknown here; nothing wakes, since the loader is what is fuzzed, not the behaviours.
int sceneLoader(const std::uint8_t* data, std::size_t size);
// The input as the "GameData" resource, then every reader of the catalogue.
int gameData(const std::uint8_t* data, std::size_t size);
// The input as data/input.json.
int inputBindings(const std::uint8_t* data, std::size_t size);
// The input as a clip file, loaded through the clip library and sampled across its length.
int clip(const std::uint8_t* data, std::size_t size);
// The first byte chooses: a script of typed sets, reads and batches checked against what was
// written (also after reopening the file), or the rest of the input as a damaged save file.
int settingsStore(const std::uint8_t* data, std::size_t size);
// The input as a replay file: refused with a reason, or read, written back and read again the same.
int replayFile(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
