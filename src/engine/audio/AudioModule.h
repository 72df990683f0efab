#pragma once

#include "engine/audio/AudioOptions.h"

namespace engine {

class AudioSystem;
class World;

// Registers AudioSource and AudioListener and adds the world's AudioSystem (once; later calls
// return the existing one and ignore their options).
AudioSystem& installAudio(World& world, AudioOptions options = {});

}  // namespace engine
