/*
 * Writes an info line to the log instead of vibrating.
 */
#include "engine/platform/Vibration.h"

#include "engine/core/Log.h"

namespace engine {

void Vibration::vibrate() {
    log::info("vibrate (no vibration on desktop)");
}

}  // namespace engine
