/*
 * Owns the process-wide settings store and creates an in-memory one whenever settings() finds
 * none, including after a nullptr was set.
 */
#include "engine/platform/Settings.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<SettingsStore>& current() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore& settings() {
    auto& store = current();
    if (!store) {
        log::warn("settings: used before a store was opened; using an in-memory store for this run");
        store = SettingsStore::openInMemory();
    }
    return *store;
}

// Destroys the previous store, so references obtained earlier from settings() must not be used
// afterwards.
void setSettings(std::unique_ptr<SettingsStore> store) {
    current() = std::move(store);
}

}  // namespace engine
