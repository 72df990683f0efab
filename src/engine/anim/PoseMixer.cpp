/*
 * Collects weighted writes to animated properties in slots and puts the blended results on their
 * targets. A slot is found or made once and then addressed by its index, which stays valid because
 * slots are not removed. A frame runs begin(), then the adds of each layer closed by endLayer(),
 * then apply().
 */
#include "engine/anim/PoseMixer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

#include <nlohmann/json.hpp>

namespace engine {

int PoseMixer::transformSlot(Transform& target) {
    for (std::size_t i = 0; i < transforms_.size(); ++i) {
        if (transforms_[i].object.get() == &target.gameObject()) return static_cast<int>(i);
    }
    transforms_.push_back({Ref<GameObject>(&target.gameObject()), {}, {}, {}});
    return static_cast<int>(transforms_.size() - 1);
}

int PoseMixer::floatSlot(Component& target, const FieldInfo& field, LoadContext where) {
    for (std::size_t i = 0; i < floats_.size(); ++i) {
        // Fields are told apart by the address of their FieldInfo, which must outlive the mixer.
        if (floats_[i].component.get() == &target && floats_[i].field == &field) return static_cast<int>(i);
    }
    floats_.push_back({Ref<Component>(&target), &field, std::move(where), {}, false});
    return static_cast<int>(floats_.size() - 1);
}

void PoseMixer::begin() {
    for (auto& s : transforms_) {
        s.position.reset();
        s.rotation.reset();
        s.scale.reset();
    }
    for (auto& s : floats_) s.value.reset();
}

void PoseMixer::endLayer() {
    for (auto& s : transforms_) {
        s.position.endLayer();
        s.rotation.endLayer();
        s.scale.endLayer();
    }
    for (auto& s : floats_) s.value.endLayer();
}

void PoseMixer::apply() {
    for (auto& s : transforms_) {
        GameObject* go = s.object.get();
        if (!go) continue;
        Transform& t = go->transform();
        // A property with no write this frame keeps the value it already has on the object.
        if (s.position.written()) t.setLocalPosition(s.position.value());
        if (s.rotation.written()) t.setLocalRotation(s.rotation.value());
        if (s.scale.written()) t.setLocalScale(s.scale.value());
    }
    for (auto& s : floats_) {
        Component* c = s.component.get();
        if (!c || s.broken || !s.value.written()) continue;
        // One refusal marks the slot broken for good, so the error does not repeat each frame.
        if (!s.field->read(*c, FieldData(nlohmann::json(s.value.value())), s.where)) s.broken = true;
    }
}

}  // namespace engine
