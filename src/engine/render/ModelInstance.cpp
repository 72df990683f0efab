/*
 * Loads the named model on awake and builds its parts as children.
 */
#include "engine/render/ModelInstance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

void ModelInstance::awake() {
    if (model.empty()) return;
    asset_ = ModelAsset::load(model);
    if (!asset_ || asset_->parts.empty()) return;
    // The first part's name stands for the whole set. asset_ is already set here, so asset() works
    // on copies too.
    if (transform().find(asset_->parts.front().name)) return;
    asset_->instantiate(world(), &transform());
}

void ModelInstance::reflect(Reflection<ModelInstance>& r) {
    r.field("model", &ModelInstance::model);
}

}  // namespace engine
