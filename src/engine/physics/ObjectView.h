#pragma once

#include <cstddef>
#include <span>

class btCollisionObject;

namespace engine::detail {

class BodyEntry;
class ColliderEntry;

// What a Bullet object stands for: one standalone collider, or a dynamic body's compound.
class ObjectView {
public:
    explicit ObjectView(const btCollisionObject& object);

    // The collider behind a hit or contact; `childIndex` picks the compound's child.
    ColliderEntry* collider(int childIndex) const;
    std::span<ColliderEntry* const> colliders() const;
    // The body the object moves with: its own, or the attached body of a standalone collider.
    BodyEntry* body() const { return body_; }
    bool simulated() const { return simulated_; }
    bool trigger() const;

private:
    ColliderEntry* single_ = nullptr;
    BodyEntry* body_ = nullptr;
    bool simulated_ = false;
};

}  // namespace engine::detail
