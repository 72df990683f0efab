#pragma once

#include "engine/render/FrameStats.h"
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <string>

namespace engine {

// Draws ImGui draw data with blending and per-command scissors; owns the font atlas texture.
class GlImGuiRenderer {
public:
    GlImGuiRenderer() = default;
    ~GlImGuiRenderer();
    GlImGuiRenderer(const GlImGuiRenderer&) = delete;
    GlImGuiRenderer& operator=(const GlImGuiRenderer&) = delete;

    bool init(ImFontAtlas& atlas, std::string& error);
    void render(const ImDrawData& data, int width, int height, FrameStats& stats);

private:
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, fontTexture_ = 0;
};

}  // namespace engine
