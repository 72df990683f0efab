/*
 * Turns a drawn frame into a PNG on disk and picks names for such files. A screenshot is captured
 * and handed straight to the PNG writer, which reports failure by return value and message. The
 * name is chosen apart from that, so a caller with its own path skips it.
 */
#include "app/Screenshot.h"

#include "engine/render/FrameImage.h"
#include "engine/render/RenderSystem.h"

#include <stb_image_write.h>

#include <ctime>
#include <system_error>

namespace app {

bool writePng(const engine::FrameImage& image, const std::filesystem::path& file, std::string& error) {
    if (image.empty()) {
        error = "there is no drawn frame to save (no GL renderer)";
        return false;
    }
    // A failure here is not reported on its own: the write below then fails and names the path.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        error = "could not write " + file.string();
        return false;
    }
    return true;
}

bool saveScreenshot(engine::RenderSystem& render, const std::filesystem::path& file, std::string& error) {
    return writePng(render.capture(), file, error);
}

std::filesystem::path screenshotFileIn(const std::filesystem::path& dir) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path file = dir / (std::string("ridgeline-") + stamp + ".png");
    // A second shot within the same second gets "-2", the next "-3".
    for (int n = 2; std::filesystem::exists(file); ++n) {
        file = dir / (std::string("ridgeline-") + stamp + "-" + std::to_string(n) + ".png");
    }
    return file;
}

}  // namespace app
