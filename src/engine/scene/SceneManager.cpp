/*
 * Switches a world from one scene to another. loadScene() and loadSceneAsync() only note a
 * request, and endFrame() carries it out, so objects are not unloaded in the middle of the frame
 * that asked. Every route, loadSceneImmediately() included, ends in switchTo().
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

namespace engine {

float AsyncSceneLoad::progress() const {
    if (done_) return 1.0f;
    // A zero wait only polls, so asking for progress does not block on the reader.
    return document_.valid() && document_.wait_for(std::chrono::seconds(0)) == std::future_status::ready
               ? 0.9f
               : 0.5f;
}

SceneManager* SceneManager::of(World& world) {
    return world.system<SceneManager>();
}

bool SceneManager::sceneExists(const std::string& name) const {
    return !name.empty() && locate_ && locate_(name);
}

bool SceneManager::loadScene(const std::string& name) {
    if (name.empty()) {
        log::error("LoadScene: the scene name is empty");
        return false;
    }
    if (!sceneExists(name)) {
        log::errorf("LoadScene: no scene named '{}'", name);
        return false;
    }
    // A second call before the frame ends replaces the first.
    pendingNow_ = name;
    return true;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
    // One load at a time: the caller gets the running one's handle, even when it asked for another
    // scene.
    if (pendingAsync_) {
        log::infof("LoadSceneAsync '{}' ignored: '{}' is already loading", name, pendingAsync_->scene_);
        return pendingAsync_;
    }
    if (name.empty() || !sceneExists(name)) {
        log::errorf("LoadSceneAsync: no scene named '{}'", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncSceneLoad>();
    op->scene_ = name;
    op->file_ = *locate_(name);
    std::filesystem::path file = op->file_;
    // Only reading and parsing happen on the other thread, which works on its own copy of the
    // path. Objects are built later, in endFrame().
    op->document_ = std::async(std::launch::async, [file] {
                        auto doc = JsonReader::readFile(file);
                        return doc ? std::make_shared<const nlohmann::json>(std::move(*doc)) : nullptr;
                    }).share();
    pendingAsync_ = op;
    return op;
}

bool SceneManager::loadSceneImmediately(World& world, const std::string& name) {
    auto file = name.empty() ? std::nullopt : locate_(name);
    if (!file) {
        log::errorf("no scene named '{}'", name);
        return false;
    }
    auto doc = JsonReader::readFile(*file);
    return switchTo(world, name, *file, doc ? &*doc : nullptr);
}

void SceneManager::endFrame(World& world) {
    if (pendingNow_) {
        std::string name = *pendingNow_;
        // Cleared before the switch, so a load requested while the new scene starts is kept for
        // the next endFrame(). A direct load also drops a waiting async one.
        pendingNow_.reset();
        pendingAsync_.reset();
        auto file = locate_(name);
        if (!file) return;
        auto doc = JsonReader::readFile(*file);
        switchTo(world, name, *file, doc ? &*doc : nullptr);
        return;
    }
    if (!pendingAsync_ || !pendingAsync_->allowSceneActivation) return;
    // The read is started long before activation is allowed; waiting for its tail here keeps the switch on
    // the same frame however busy the machine is, so fixed-step runs replay exactly.
    auto& doc = pendingAsync_->document_;
    doc.wait();
    // Holds the load alive past the reset below, as doc refers to a member of it.
    auto op = pendingAsync_;
    pendingAsync_.reset();
    if (switchTo(world, op->scene_, op->file_, doc.get().get())) op->done_ = true;
}

bool SceneManager::switchTo(World& world, const std::string& name, const std::filesystem::path& file,
                            const nlohmann::json* doc) {
    // Tested before unloadScene(), so a file that could not be read leaves the current scene
    // running.
    if (!doc) {
        log::errorf("scene '{}' could not be loaded; staying in '{}'", name, active_);
        return false;
    }
    world.unloadScene();
    active_ = name;
    LoadResult r = SceneLoader::load(world, *doc, file.string());
    if (r.errors > 0) log::warnf("scene '{}' loaded with {} part(s) left out", name, r.errors);
    if (onSceneLoaded) onSceneLoaded(name);
    return true;
}

}  // namespace engine
