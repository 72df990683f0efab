#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <vector>

namespace engine {

class Animation;

// Advances and samples every enabled clip player once per frame, in game time.
class AnimationSystem : public System {
public:
    void add(Animation& animation);
    void remove(Animation& animation);
    void update(World& world) override;

private:
    std::vector<Ref<Animation>> players_;
};

}  // namespace engine
