#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Component;

// What a field reader needs while a scene or prefab file is read: where it is (for error lines),
// how to find referenced objects, and a place to park work until every object exists.
class LoadContext {
public:
    using Resolver = std::function<GameObject*(const std::string& ref, GameObject& self)>;

    // A place in the data, kept by work that reports after the reader has moved on.
    struct Where {
        std::string file;
        std::string path;
    };

    // Appends "/segment" to the path while it lives; nesting costs no copy of the path.
    class Segment {
    public:
        Segment(LoadContext& ctx, std::string_view segment) : ctx_(ctx), length_(ctx.path_.size()) {
            ctx.path_ += '/';
            ctx.path_ += segment;
        }
        ~Segment() { ctx_.path_.resize(length_); }
        Segment(const Segment&) = delete;
        Segment& operator=(const Segment&) = delete;

    private:
        LoadContext& ctx_;
        std::size_t length_;
    };

    LoadContext(std::string file, Resolver resolver)
        : file_(std::move(file)), resolver_(std::move(resolver)) {}

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    void setPath(std::string p) { path_ = std::move(p); }
    Where here() const { return {file_, path_}; }
    // Moves the reader into another file (a prefab) and hands back where it was.
    Where enter(std::string file) {
        return {std::exchange(file_, std::move(file)), std::exchange(path_, std::string())};
    }
    void leave(Where back) {
        file_ = std::move(back.file);
        path_ = std::move(back.path);
    }

    // Logs "file: path: reason" and counts it; the load carries on without that part.
    void error(const std::string& reason);
    void error(const Where& at, const std::string& reason);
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
