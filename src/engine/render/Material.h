#pragma once

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class ShaderKind { Lit, Unlit, Particle, Sky };
enum class BlendMode { Opaque, Alpha, Additive };

// How a surface is drawn: a shader, named colour and number properties, an optional texture and a
// blend mode. The drawn colour is the vertex colour times "_Color" times "_TintColor". Particle
// materials with "_Lit" 1 are lit like surfaces; others glow unlit.
// Renderers share a material until one asks for its own instance.
class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kTintColor = "_TintColor";

    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    BlendMode blend = BlendMode::Opaque;
    std::shared_ptr<Texture> texture;

    bool transparent() const { return blend != BlendMode::Opaque; }

    Color color() const { return getColor(kColor); }
    void setColor(const Color& c) { setColor(kColor, c); }
    // Absent colours read white, absent numbers read `fallback`.
    Color getColor(std::string_view property) const;
    void setColor(std::string_view property, const Color& c);
    bool hasColor(std::string_view property) const;
    float getFloat(std::string_view property, float fallback = 0) const;
    void setFloat(std::string_view property, float v);
    // The product of "_Color" and "_TintColor": what the shaders multiply vertex colours by.
    Color tint() const;

    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    // {"shader", "blend", "color", "colors": {name: colour}, "floats": {name: number}, "texture"}.
    static std::shared_ptr<Material> fromJson(const nlohmann::json& j, LoadContext& ctx);
    // A material file by name ("materials/Water"), loaded once and shared; null with an error when absent.
    static std::shared_ptr<Material> load(const std::string& name);
    // The material a renderer gets when none is given.
    static std::shared_ptr<Material> defaultLit();

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine
