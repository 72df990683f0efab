#include "engine/core/LoadContext.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

void logError(const std::string& file, const std::string& path, const std::string& reason) {
    log::errorf("{}: {}: {}", file, path.empty() ? "/" : path, reason);
}

}  // namespace

void LoadContext::error(const std::string& reason) {
    ++errors_;
    logError(file_, path_, reason);
}

void LoadContext::error(const Where& at, const std::string& reason) {
    ++errors_;
    logError(at.file, at.path, reason);
}

void LoadContext::runDeferred() {
    // Fixups can add more fixups (a component reference waits for its object).
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        auto fn = std::move(deferred_[i]);
        fn();
    }
    deferred_.clear();
}

}  // namespace engine
