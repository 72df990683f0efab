#include "engine/core/LoadContext.h"

#include "engine/core/Log.h"

namespace engine {

void LoadContext::error(const std::string& reason) {
    ++errors_;
    log::errorf("{}: {}: {}", file_, path_.empty() ? "/" : path_, reason);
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
