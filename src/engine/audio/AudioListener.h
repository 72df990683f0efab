#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

// The ears of the scene, normally on the main camera: every 3D voice is heard from this object's
// position and orientation. When several are enabled the latest one hears.
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    // Global output volume and mute of the current world's audio (mute is what focus loss uses).
    static void setMasterVolume(float volume);
    static float masterVolume();
    static void setMuted(bool muted);
    static bool muted();

    static void reflect(Reflection<AudioListener>& r);
};

}  // namespace engine
