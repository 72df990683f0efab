#pragma once

#include <memory>

#include "engine/platform/SettingsStore.h"

namespace engine {

// The store the game reads and writes. The app opens it before the first scene; if nobody did,
// an in-memory store is made on first use (with a warning) so that nothing crashes.
SettingsStore& settings();
// Replaces the process-wide store; nullptr drops it.
void setSettings(std::unique_ptr<SettingsStore> store);

}  // namespace engine
