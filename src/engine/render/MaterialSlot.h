#pragma once

#include "engine/render/Material.h"

#include <memory>

namespace engine {

// A renderer's material: shared with others until the renderer asks for its own copy, which it then
// keeps. Empty slots draw with the renderer kind's default.
class MaterialSlot {
public:
    const std::shared_ptr<Material>& shared(const std::shared_ptr<Material>& fallback) const {
        return material_ ? material_ : fallback;
    }
    void setShared(std::shared_ptr<Material> m) {
        material_ = std::move(m);
        owned_ = false;
    }
    Material& own(const std::shared_ptr<Material>& fallback) {
        if (!owned_) {
            material_ = shared(fallback)->clone();
            owned_ = true;
        }
        return *material_;
    }
    // What a copy of the object starts from: the same shared material, not yet its own.
    const std::shared_ptr<Material>& raw() const { return material_; }

private:
    std::shared_ptr<Material> material_;
    bool owned_ = false;
};

}  // namespace engine
