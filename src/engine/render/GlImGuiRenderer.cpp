/*
 * Turns a frame of ImGui draw lists into GL draw calls. After init has succeeded, render sets the
 * GL state, has upload pack the lists into two shared buffers, then walks the lists again in the
 * same order to draw their commands. The texture ids in those commands are GL texture names, the
 * form faceTexture returns. A GL context must be current for all of it, the destructor too.
 */
#include "engine/render/GlImGuiRenderer.h"

#include "engine/render/FontFaces.h"
#include "engine/render/GlShaders.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

GlImGuiRenderer::~GlImGuiRenderer() {
    for (auto& [atlas, texture] : faceTextures_) glDeleteTextures(1, &texture);
    // These names stay 0 until init gets past the shader, so after a failed init no GL call is
    // made for them.
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlImGuiRenderer::init(std::string& error) {
    if (!program_.build("imgui", shaders::kImGuiVertex, shaders::kImGuiFragment)) {
        error = "the ImGui shader does not build";
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    // GL_TRUE maps each colour byte from 0..255 to 0..1, so 128 reaches the shader as about 0.5.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    return true;
}

ImTextureID GlImGuiRenderer::faceTexture(ImFontAtlas& atlas) {
    // A new atlas gets an entry of 0, which GL never hands out as a texture name, so 0 means not
    // made yet. The reference lets glGenTextures fill the entry in place.
    GLuint& texture = faceTextures_[&atlas];
    if (!texture) {
        std::vector<unsigned char> scratch;
        int w = 0, h = 0;
        const unsigned char* pixels = FontFaces::coverage(atlas, scratch, w, h);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Coverage only, a quarter of RGBA: white whose alpha is the coverage.
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        // One byte per pixel allows rows of any length. At GL's default alignment of 4, a row 5
        // pixels wide would be read as 8 bytes and the glyphs would shear.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        // Only after glTexImage2D, which has copied the pixels by the time it returns.
        FontFaces::releaseCoverage(atlas);
    }
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
}

namespace {

// Room for `needed` bytes in the bound `target`, fresh storage each frame so the driver need not keep the
// last frame's while it draws; it grows by half again when a frame needs more and never shrinks.
void orphan(GLenum target, GLsizeiptr needed, GLsizeiptr& capacity) {
    // From a capacity of 0, a need of 1000 bytes reserves 1500; a later need of 1200 keeps 1500,
    // and 1600 raises it to 2400.
    if (needed > capacity) capacity = needed + needed / 2;
    glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
}

}  // namespace

// Every list of the frame goes into one vertex and one index buffer, so a frame of many windows costs
// the driver one upload of each rather than a buffer per list.
void GlImGuiRenderer::upload(const ImDrawData& data) {
    // Works on whatever is bound to the two targets, so render binds vbo_ and ibo_ first.
    orphan(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.TotalVtxCount * sizeof(ImDrawVert)), vboBytes_);
    orphan(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.TotalIdxCount * sizeof(ImDrawIdx)),
           iboBytes_);
    // Running byte offsets: with 20-byte vertices, a list that follows one of 100 vertices starts
    // at byte 2000.
    GLintptr vertexAt = 0, indexAt = 0;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        const auto vertexBytes = static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert));
        const auto indexBytes = static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx));
        glBufferSubData(GL_ARRAY_BUFFER, vertexAt, vertexBytes, list->VtxBuffer.Data);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, indexAt, indexBytes, list->IdxBuffer.Data);
        vertexAt += vertexBytes;
        indexAt += indexBytes;
    }
}

void GlImGuiRenderer::render(const ImDrawData& data, int width, int height, FrameStats& stats) {
    // Leaves before any GL state changes; past here width and height are positive, so the display
    // size fallbacks below cannot divide by zero.
    if (data.CmdListsCount == 0 || width <= 0 || height <= 0) return;
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha uses GL_ONE for its source so that an opaque target stays opaque: 0.5 over 1 gives 0.5
    // + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);

    auto h = static_cast<float>(height);
    // Top-left origin, y down, as ImGui lays out, over its display however many pixels that covers.
    const float dw = data.DisplaySize.x > 0 ? data.DisplaySize.x : static_cast<float>(width);
    const float dh = data.DisplaySize.y > 0 ? data.DisplaySize.y : h;
    // Pixels per display unit: a display 1280 wide on 2560 pixels gives 2. Clip rectangles need it
    // because glScissor counts pixels.
    const float sx = static_cast<float>(width) / dw, sy = h / dh;
    // Column by column: x runs from -1 at 0 to 1 at dw, y from 1 at 0 down to -1 at dh.
    const float projection[16] = {2 / dw, 0, 0, 0, 0, -2 / dh, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    program_.use();
    glUniformMatrix4fv(program_.uniform("uProjection"), 1, GL_FALSE, projection);
    glUniform1i(program_.uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);

    upload(data);
    // Counted in elements, not bytes as in upload.
    std::size_t vertexBase = 0, indexBase = 0;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            float x0 = (cmd.ClipRect.x - data.DisplayPos.x) * sx, y0 = (cmd.ClipRect.y - data.DisplayPos.y) * sy;
            float x1 = (cmd.ClipRect.z - data.DisplayPos.x) * sx, y1 = (cmd.ClipRect.w - data.DisplayPos.y) * sy;
            // An empty clip shows nothing, and a negative size would be a GL error in glScissor.
            if (x1 <= x0 || y1 <= y0) continue;
            // GL measures from the bottom: with h 720, a clip from y 100 to 300 starts at 420 and
            // is 200 high.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(h - y1), static_cast<GLsizei>(x1 - x0),
                      static_cast<GLsizei>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D,
                          static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(cmd.GetTexID())));
            // Indices count from their own list's vertices, so the base vertex shifts them: after
            // a list of 100 vertices, index 3 reads vertex 103.
            glDrawElementsBaseVertex(
                GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                reinterpret_cast<const void*>((indexBase + cmd.IdxOffset) * sizeof(ImDrawIdx)),
                static_cast<GLint>(vertexBase + cmd.VtxOffset));
            ++stats.drawCalls;
            stats.triangles += cmd.ElemCount / 3;
        }
        // Advances by the whole list, skipped commands included, to stay in step with what upload
        // packed.
        vertexBase += static_cast<std::size_t>(list->VtxBuffer.Size);
        indexBase += static_cast<std::size_t>(list->IdxBuffer.Size);
    }
    // Culling and depth testing stay off; whoever draws next sets what it needs.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
