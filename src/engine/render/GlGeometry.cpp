/*
 * Keeps one set of indexed triangles on the GPU and draws it whole or in runs. The constructor
 * records the attribute layout and the index buffer in the vertex array, so both draw calls need
 * to bind only that. Upload replaces both buffers and sets the count that draw uses, which is 0
 * until then. A GL context must be current throughout, destruction included.
 */
#include "engine/render/GlGeometry.h"

#include <cstddef>

namespace engine {

GlGeometry::GlGeometry() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Made while vao_ is bound, because the vertex array remembers its index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    auto attrib = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attrib(0, 3, offsetof(Vertex, position));
    attrib(1, 3, offsetof(Vertex, normal));
    attrib(2, 4, offsetof(Vertex, color));
    attrib(3, 2, offsetof(Vertex, uv));
    glBindVertexArray(0);
}

GlGeometry::~GlGeometry() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlGeometry::upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                        bool dynamic) {
    GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 usage);
    // Binding vao_ above brought ibo_ back as the target here.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), usage);
    glBindVertexArray(0);
    count_ = static_cast<GLsizei>(indices.size());
}

void GlGeometry::draw() const {
    if (count_ == 0) return;
    glBindVertexArray(vao_);
    // The null pointer is byte offset 0 into the bound index buffer.
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

void GlGeometry::drawRanges(const GLsizei* counts, const void* const* offsets, GLsizei ranges) const {
    if (ranges == 0) return;
    glBindVertexArray(vao_);
    glMultiDrawElements(GL_TRIANGLES, counts, GL_UNSIGNED_INT, offsets, ranges);
}

}  // namespace engine
