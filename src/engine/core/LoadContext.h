#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Component;

// What a field reader needs while a scene or prefab file is read: where it is (for error lines),
// how to find referenced objects, and a place to park work until every object exists.
class LoadContext {
public:
    using Resolver = std::function<GameObject*(const std::string& ref, GameObject& self)>;

    LoadContext(std::string file, Resolver resolver) : file_(std::move(file)), resolver_(std::move(resolver)) {}

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    void setPath(std::string p) { path_ = std::move(p); }

    // Logs "file: path: reason" and counts it; the load carries on without that part.
    void error(const std::string& reason);
    int errors() const { return errors_; }

    // References are strings: "#id", "/Root/Child" from the scene root, "./Child" or "." from self.
    GameObject* resolve(const std::string& ref, GameObject& self) const {
        return resolver_ ? resolver_(ref, self) : nullptr;
    }
    void defer(std::function<void()> fixup) { deferred_.push_back(std::move(fixup)); }
    void runDeferred();

private:
    std::string file_;
    std::string path_;
    Resolver resolver_;
    std::vector<std::function<void()>> deferred_;
    int errors_ = 0;
};

}  // namespace engine
