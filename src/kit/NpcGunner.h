#pragma once

#include "engine/audio/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace kit {

// An armed NPC's gun. A shot is a ray from the muzzle to the target's aim point: whatever it strikes
// first takes it, so cover stops the bullet and only a clear line hurts the player.
class NpcGunner : public engine::Component {
public:
    static constexpr unsigned kDefaultFireMask = (1u << 0) | (1u << 10) | (1u << 11) | (1u << 20);

    float damage = 8.0f;
    float range = 300.0f;
    engine::LayerMask fireMask{kDefaultFireMask};
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Transform> target;
    // Above the target's origin.
    float targetHeight = 0.0f;
    engine::AudioClipRef fireSnd;
    engine::AudioClipRef reloadSnd;
    float fireVol = 1.0f;
    int shotsFired = 0;

    void awake() override;

    void Fire();
    void PlayReloadSound();

    static void reflect(engine::Reflection<NpcGunner>& r);

private:
    void play(const engine::AudioClipRef& clip);

    engine::Ref<engine::AudioSource> voice_;
};

}  // namespace kit
