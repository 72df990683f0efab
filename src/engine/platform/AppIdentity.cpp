/*
 * Holds one process-wide identifier that starts as the default and changes only when a non-empty
 * value is set.
 */
#include "engine/platform/AppIdentity.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string& currentIdentifier() {
    static std::string id = AppIdentity::kDefaultIdentifier;
    return id;
}

}  // namespace

// Returns a copy, so a later change does not alter it.
std::string AppIdentity::identifier() {
    return currentIdentifier();
}

void AppIdentity::setIdentifier(const std::string& identifier) {
    if (identifier.empty()) {
        log::warn("app identity: ignoring an empty identifier");
        return;
    }
    currentIdentifier() = identifier;
}

}  // namespace engine
