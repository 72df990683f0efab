#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/UiNode.h"

#include <imgui.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ImGuiLayer;
class Image;
class Text;

// Paints laid-out UI widgets into an ImGui draw list: images as (partly filled) quads, optionally
// with their sprite, texts in the face rasterised at their canvas-scaled size. Buttons show pressed and
// disabled states by tinting their image. Screen y grows up; ImGui's grows down, so y flips here.
class UiPainter {
public:
    using TextureResolver = std::function<ImTextureID(const std::shared_ptr<Texture>&)>;
    // The texture of a font face's atlas; without one, text keeps the atlas's own texture id.
    using FaceTextureResolver = std::function<ImTextureID(ImFontAtlas&)>;

    UiPainter(const ImGuiLayer& fonts, TextureResolver textures, FaceTextureResolver faceTextures = nullptr);
    void paint(const std::vector<UiNode>& nodes, ImDrawList& list, float screenHeight) const;
    // The pad's focus: a bright frame just outside the widget's screen rectangle.
    void paintFocusRing(const UiRect& screenRect, ImDrawList& list, float screenHeight) const;

    // Makes what painting these widgets needs that is not GL (their labels' faces, their drawings), on
    // any thread that has the world to itself: a start-up does it while the GL device opens elsewhere.
    static void prepare(const std::vector<UiNode>& nodes);

    // Removes rich-text tags such as <b> and <color=red>: they are not styled, but must never show.
    static std::string stripMarkup(const std::string& text);

private:
    void paintImage(const UiNode& node, const Image& image, ImDrawList& list, float screenHeight) const;
    void paintText(const UiNode& node, const Text& text, ImDrawList& list, float screenHeight) const;

    std::shared_ptr<Texture> sprite(const std::string& name) const;

    const ImGuiLayer& fonts_;
    TextureResolver textures_;
    FaceTextureResolver faceTextures_;
    // The sprites of the last frame and of this one: a sprite stays loaded while it is shown, rather than
    // being read from its file and uploaded again every frame, and goes the frame after it is not.
    mutable std::map<std::string, std::shared_ptr<Texture>> shown_, showing_;
};

}  // namespace engine
