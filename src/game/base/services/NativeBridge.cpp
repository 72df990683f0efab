/*
 * Keeps a process-wide table from class and method name to a callable, which callStatic looks up
 * and runs synchronously on the caller's thread.
 */
#include "game/base/services/NativeBridge.h"

#include "engine/core/Log.h"

#include <map>
#include <utility>

namespace game {
namespace {

// Built on first use, because other files register during static initialisation, when a
// namespace-scope map might not exist yet.
std::map<std::pair<std::string, std::string>, NativeBridge::StaticMethod>& methods() {
    static std::map<std::pair<std::string, std::string>, NativeBridge::StaticMethod> registry;
    return registry;
}

}  // namespace

void NativeBridge::registerStatic(const std::string& className, const std::string& method, StaticMethod fn) {
    // Registering the same pair again replaces the earlier function.
    methods()[{className, method}] = std::move(fn);
}

bool NativeBridge::callStatic(const std::string& className, const std::string& method,
                              const std::vector<std::string>& args) {
    auto it = methods().find({className, method});
    if (it == methods().end()) {
        engine::log::warnf("native: no static method {}.{}", className, method);
        return false;
    }
    it->second(args);
    return true;
}

}  // namespace game
