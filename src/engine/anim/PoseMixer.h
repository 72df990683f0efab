#pragma once

#include "engine/anim/BlendChannel.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;
struct FieldInfo;

// The animated properties of one player and what its states write to them this frame.
class PoseMixer {
public:
    int transformSlot(Transform& target);
    // Float fields are written through their reflected field reader; a field that refuses a number
    // is logged (with the clip file and track path in `where`) and dropped.
    int floatSlot(Component& target, const FieldInfo& field, LoadContext where);

    void begin();
    void addPosition(int slot, const Vec3& v, float weight) { transforms_[slot].position.add(v, weight); }
    void addRotation(int slot, const Quat& q, float weight) { transforms_[slot].rotation.add(q, weight); }
    void addScale(int slot, const Vec3& v, float weight) { transforms_[slot].scale.add(v, weight); }
    void addFloat(int slot, float v, float weight) { floats_[slot].value.add(v, weight); }
    void endLayer();
    void apply();

private:
    struct TransformSlot {
        Ref<GameObject> object;
        BlendChannel<Vec3> position;
        BlendChannel<Quat> rotation;
        BlendChannel<Vec3> scale;
    };
    struct FloatSlot {
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        LoadContext where;
        BlendChannel<float> value;
        bool broken = false;
    };

    std::vector<TransformSlot> transforms_;
    std::vector<FloatSlot> floats_;
};

}  // namespace engine
