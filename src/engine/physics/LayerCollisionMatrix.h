#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which of the 32 layers collide with which. Symmetric; every pair collides by default.
// It filters contacts only: queries select layers with their own mask.
class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;

    LayerCollisionMatrix();

    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool collide);
    // Bit n set when `layer` collides with layer n.
    std::uint32_t row(int layer) const;
    bool operator==(const LayerCollisionMatrix&) const = default;

private:
    std::array<std::uint32_t, kLayers> rows_;
};

}  // namespace engine
