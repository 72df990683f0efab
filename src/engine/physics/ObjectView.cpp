/*
 * Reads back the entry behind a Bullet object: the user index tells which type the user pointer
 * has, so it is compared before the cast. Any other index leaves the view empty.
 */
#include "engine/physics/ObjectView.h"

#include "engine/physics/BodyEntry.h"
#include "engine/physics/ColliderEntry.h"

namespace engine::detail {

ObjectView::ObjectView(const btCollisionObject& o) {
    if (o.getUserIndex() == ColliderEntry::kUserIndex) {
        single_ = static_cast<ColliderEntry*>(o.getUserPointer());
        body_ = single_->body;
    } else if (o.getUserIndex() == BodyEntry::kUserIndex) {
        body_ = static_cast<BodyEntry*>(o.getUserPointer());
        simulated_ = true;
    }
}

// A standalone collider ignores the index, which can then be a part of its own shape.
ColliderEntry* ObjectView::collider(int childIndex) const {
    if (single_) return single_;
    if (!simulated_ || childIndex < 0 || static_cast<std::size_t>(childIndex) >= body_->children.size())
        return nullptr;
    return body_->children[static_cast<std::size_t>(childIndex)];
}

std::span<ColliderEntry* const> ObjectView::colliders() const {
    // The span points at this view's own member, so it must not outlive the view.
    if (single_) return {&single_, 1};
    if (simulated_) return body_->children;
    return {};
}

bool ObjectView::trigger() const {
    return single_ && single_->trigger;
}

}  // namespace engine::detail
