/*
 * Loads images as RGBA pixels and shares one copy among all who ask for the same name. The cache
 * holds weak references, so an image is freed with its last user and read from disk again on the
 * next request. Failures are remembered for the rest of the run.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

#include <stb_image.h>

#include <map>
#include <set>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)) {}

std::shared_ptr<Texture> Texture::load(const std::string& name) {
    static std::map<std::string, std::weak_ptr<Texture>> cache;
    // A missing image is reported once, not on every frame that asks for it.
    static std::set<std::string> failed;
    // The data directory is part of the key, so the same name under another directory is a
    // separate entry.
    std::string key = Resources::dataDir() + "|" + name;
    if (auto hit = cache[key].lock()) return hit;
    if (failed.contains(key)) return nullptr;
    auto path = Resources::resolveDataPath(name);
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image deliver four channels whatever the file holds, which the size
    // computed below counts on.
    stbi_uc* data = path ? stbi_load(path->string().c_str(), &w, &h, &channels, 4) : nullptr;
    if (!data) {
        if (path) log::errorf("texture '{}' could not be read: {}", name, stbi_failure_reason());
        failed.insert(key);
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(data,
                                     data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    auto tex = std::make_shared<Texture>(w, h, std::move(pixels), name);
    cache[key] = tex;
    return tex;
}

}  // namespace engine
