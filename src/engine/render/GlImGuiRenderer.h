#pragma once

#include "engine/render/FrameStats.h"
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <map>
#include <string>

namespace engine {

// Draws ImGui draw data with blending and per-command scissors; owns the textures of the font atlases.
class GlImGuiRenderer {
public:
    GlImGuiRenderer() = default;
    ~GlImGuiRenderer();
    GlImGuiRenderer(const GlImGuiRenderer&) = delete;
    GlImGuiRenderer& operator=(const GlImGuiRenderer&) = delete;

    // Builds the shader and buffers; font atlases get their textures when first drawn with.
    bool init(std::string& error);
    void render(const ImDrawData& data, int width, int height, FrameStats& stats);
    // The texture of a font atlas in this context, made from its 8-bit coverage the first time.
    ImTextureID faceTexture(ImFontAtlas& atlas);

private:
    void upload(const ImDrawData& data);

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizeiptr vboBytes_ = 0, iboBytes_ = 0;
    std::map<const ImFontAtlas*, GLuint> faceTextures_;
};

}  // namespace engine
