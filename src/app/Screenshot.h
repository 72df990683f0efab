#pragma once

#include <filesystem>
#include <string>

namespace engine {
class RenderSystem;
struct FrameImage;
}  // namespace engine

namespace app {

// Writes an RGBA frame as a PNG; false with the reason (no frame, unwritable path).
bool writePng(const engine::FrameImage& image, const std::filesystem::path& file, std::string& error);
// Reads back the frame the renderer just drew (before it is presented) and writes it.
bool saveScreenshot(engine::RenderSystem& render, const std::filesystem::path& file, std::string& error);
// A fresh name in `dir` for a screenshot taken now: ridgeline-YYYYMMDD-HHMMSS[-n].png.
std::filesystem::path screenshotFileIn(const std::filesystem::path& dir);

}  // namespace app
