/*
 * Holds the process-wide store in a function-local static; a reference from settings() is good
 * only until setSettings() replaces or drops that store.
 */
#include "engine/platform/Settings.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<SettingsStore>& currentStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore& settings() {
    auto& store = currentStore();
    if (!store) {
        log::warn("settings: used before a store was opened; using an in-memory store for this run");
        store = SettingsStore::openInMemory();
    }
    return *store;
}

void setSettings(std::unique_ptr<SettingsStore> store) {
    currentStore() = std::move(store);
}

}  // namespace engine
