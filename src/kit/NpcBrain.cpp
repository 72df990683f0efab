/*
 * Registers the abstract brain by name; derived classes supply the behaviour.
 */
#include "kit/NpcBrain.h"

#include "engine/core/Reflection.h"

namespace kit {

RIDGELINE_COMPONENT(NpcBrain, "NpcBrain");

}  // namespace kit
