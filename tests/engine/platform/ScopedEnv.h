#pragma once

#include <optional>
#include <string>

namespace platform_test {

// Sets (or with nullopt, unsets) an environment variable and restores the old value on scope exit.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    static void apply(const std::string& name, const std::optional<std::string>& value);
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace platform_test
