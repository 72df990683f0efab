/*
 * Keeps one process-wide identifier in a function-local static, which starts as the default on
 * first use and keeps its previous value when an empty replacement is refused.
 */
#include "engine/platform/AppIdentity.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string& current() {
    static std::string id = AppIdentity::kDefaultIdentifier;
    return id;
}

}  // namespace

std::string AppIdentity::identifier() {
    return current();
}

void AppIdentity::setIdentifier(const std::string& identifier) {
    if (identifier.empty()) {
        log::warn("app identity: ignoring an empty identifier");
        return;
    }
    current() = identifier;
}

}  // namespace engine
