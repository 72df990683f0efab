#pragma once

#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace engine {

// A vertex array with its vertex and index buffers, in the Vertex layout: position 0, normal 1,
// colour 2, uv 3.
class GlGeometry {
public:
    GlGeometry();
    ~GlGeometry();
    GlGeometry(const GlGeometry&) = delete;
    GlGeometry& operator=(const GlGeometry&) = delete;

    // Streamed geometry (particles, lines) passes dynamic: the old storage is dropped each time.
    void upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, bool dynamic);
    void draw() const;
    // Only some runs of the indices, in one call: `counts` and `offsets` (bytes into the indices).
    void drawRanges(const GLsizei* counts, const void* const* offsets, GLsizei ranges) const;
    GLsizei indexCount() const { return count_; }

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    GLsizei count_ = 0;
};

}  // namespace engine
