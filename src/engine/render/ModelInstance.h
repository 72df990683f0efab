#pragma once

#include "engine/core/Component.h"
#include "engine/render/ModelAsset.h"

#include <memory>
#include <string>

namespace engine {

template <typename T>
class Reflection;

// Puts a model's parts under this object when it wakes. A copy of an object that already has its
// parts keeps them instead of building a second set.
class ModelInstance : public Component {
public:
    std::string model;  // "models/Deer"

    const ModelAsset* asset() const { return asset_.get(); }

    void awake() override;
    static void reflect(Reflection<ModelInstance>& r);

private:
    std::shared_ptr<const ModelAsset> asset_;
};

}  // namespace engine
