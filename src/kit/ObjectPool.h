#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

#include <cstddef>
#include <map>
#include <vector>

namespace kit {

// The one process-wide store of reusable objects, kept by pool index. Objects handed back wait inactive
// until taken again; marks left on removed objects wait under `decalParking`.
class ObjectPool : public engine::Component {
public:
    engine::Ref<engine::Transform> decalParking;

    static ObjectPool* instance();

    void awake() override;
    void onDestroy() override;

    // Index 0 means "not pooled": such objects are refused.
    bool returnObject(int index, engine::GameObject* object);
    // Wakes an object handed back under `index`, or gives null when there is none.
    engine::GameObject* takeObject(int index);
    std::size_t waiting(int index) const;
    // `decalParking`, or the pool's own transform when none is set.
    engine::Transform& parkingTransform() const;

    static void reflect(engine::Reflection<ObjectPool>& r);

private:
    std::vector<engine::Ref<engine::GameObject>>& slot(int index);

    std::map<int, std::vector<engine::Ref<engine::GameObject>>> waiting_;
    static inline ObjectPool* instance_ = nullptr;
};

}  // namespace kit
