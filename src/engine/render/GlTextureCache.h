#pragma once

#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace engine {

// GL textures for Texture objects, made on first use, freed once the Texture is gone.
class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint get(const std::shared_ptr<Texture>& texture);
    void collect();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        GLuint id = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine
