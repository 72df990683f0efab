/*
 * Uploads a Texture's pixels to GL the first time it is asked for and returns the same GL name on
 * later calls. The map is keyed by address and holds only a weak_ptr, so the cache keeps no
 * Texture alive; collect() has to be called to delete the names of those that are gone. The GL
 * context must be current for uploads, collect() and destruction.
 */
#include "engine/render/GlTextureCache.h"

namespace engine {

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
}

GLuint GlTextureCache::get(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return 0;
    Entry& e = entries_[texture.get()];
    // A new Texture can land on a dead one's address, so a matching key is not enough: the owner
    // must match too. On a mismatch the old GL name is kept and refilled.
    if (e.id && !e.owner.expired() && e.owner.lock() == texture) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    e.owner = texture;
    glBindTexture(GL_TEXTURE_2D, e.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return e.id;
}

void GlTextureCache::collect() {
    std::erase_if(entries_, [](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        glDeleteTextures(1, &kv.second.id);
        return true;
    });
}

}  // namespace engine
