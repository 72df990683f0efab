#pragma once

#include "engine/core/Lifetime.h"

#include <memory>

namespace engine {

class GameObject;
class Transform;

// A weak handle: reads as missing once its target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }

    void reset(T* p = nullptr) {
        ptr_ = p;
        life_ = p ? lifeOf(p) : std::weak_ptr<const void>{};
    }

    T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    // Points at `p` unless already pointing at a live target: what the scene set is kept.
    void setIfEmpty(T* p) {
        if (!get() && p) reset(p);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    // The raw pointer it was set to, dead or alive; only for identity comparisons.
    T* raw() const { return ptr_; }

private:
    static std::weak_ptr<const void> lifeOf(T* p);

    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

std::weak_ptr<const void> transformLife(const Transform* t);

template <typename T>
std::weak_ptr<const void> Ref<T>::lifeOf(T* p) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>) {
        return transformLife(p);
    } else {
        return static_cast<const Lifetime*>(p)->lifeToken();
    }
}

template <typename T>
bool alive(const Ref<T>& r) {
    return r.get() != nullptr;
}

}  // namespace engine
