#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels, first row at the top as image files store them.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});

    // A PNG (or any format stb_image reads) by data-relative name, cached; null with an error line when
    // the file is missing, unreadable or outside the data directory.
    static std::shared_ptr<Texture> load(const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    const std::string& name() const { return name_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
};

}  // namespace engine
