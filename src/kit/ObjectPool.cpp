/*
 * Keeps handed-back objects in one list per index and gives them out again last in, first out,
 * inactive while they wait and active once taken. The first pool to awake becomes the shared
 * instance. `slot` drops references to destroyed objects before a list is used for returning or
 * taking.
 */
#include "kit/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace kit {

ObjectPool* ObjectPool::instance() {
    return instance_;
}

void ObjectPool::awake() {
    if (instance_ && instance_ != this) {
        engine::log::warnf("ObjectPool: a second pool on \"{}\" is ignored", gameObject().name());
        return;
    }
    instance_ = this;
}

void ObjectPool::onDestroy() {
    // A second pool that was ignored must not clear the working one's place.
    if (instance_ == this) instance_ = nullptr;
}

std::vector<engine::Ref<engine::GameObject>>& ObjectPool::slot(int index) {
    auto& objects = waiting_[index];
    std::erase_if(objects, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    return objects;
}

bool ObjectPool::returnObject(int index, engine::GameObject* object) {
    if (index == 0 || !object) return false;
    auto& objects = slot(index);
    // An object returned twice is listed once; otherwise two takers could get the same one.
    if (std::find(objects.begin(), objects.end(), object) == objects.end()) objects.emplace_back(object);
    object->setActive(false);
    return true;
}

engine::GameObject* ObjectPool::takeObject(int index) {
    auto& objects = slot(index);
    if (objects.empty()) return nullptr;
    // Not null, because `slot` has just erased the dead references.
    engine::GameObject* object = objects.back().get();
    objects.pop_back();
    object->setActive(true);
    return object;
}

// Being const, this cannot prune the list, so it counts only live references; `find` also avoids
// creating a list for an unknown index.
std::size_t ObjectPool::waiting(int index) const {
    auto it = waiting_.find(index);
    if (it == waiting_.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(),
                                                  [](const auto& o) { return static_cast<bool>(o); }));
}

engine::Transform& ObjectPool::parkingTransform() const {
    if (engine::Transform* t = decalParking.get()) return *t;
    return transform();
}

void ObjectPool::reflect(engine::Reflection<ObjectPool>& r) {
    r.field("decalParking", &ObjectPool::decalParking);
}

RIDGELINE_COMPONENT(ObjectPool, "ObjectPool");

}  // namespace kit
