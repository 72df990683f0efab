/*
 * Derives world poses by walking up the parent chain, and turns world values back into local ones
 * when they are set. Each world getter therefore costs one step per ancestor, and each world
 * setter depends on the parent link being final first. Reparenting edits both sides of the link
 * and then tells the World, which updates its root list and the active state.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

std::weak_ptr<const void> transformLife(const Transform* t) { return t->gameObject().lifeToken(); }

Vec3 Transform::localEulerAngles() const { return math::toEuler(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& d) { localRotation_ = math::fromEuler(d); }

Vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 Transform::eulerAngles() const { return math::toEuler(rotation()); }

// Multiplies per axis and ignores rotation, so under a rotated, unevenly scaled parent this only
// approximates the real world scale.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
}

void Transform::setRotation(const Quat& q) {
    // World rotation is parent * local, so local is inverse(parent) * world. Normalizing stops
    // rounding errors from building up over repeated turns.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setEulerAngles(const Vec3& d) { setRotation(math::fromEuler(d)); }

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::forward() const { return rotation() * kForward; }
Vec3 Transform::up() const { return rotation() * kUp; }
Vec3 Transform::right() const { return rotation() * kRight; }

Mat4 Transform::localMatrix() const {
    Mat4 m = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    // Scale, then rotate, then move, as in localMatrix: with scale 2, no rotation and position
    // (1,0,0), local (3,0,0) gives (7,0,0).
    Vec3 p = localRotation_ * (localScale_ * local) + localPosition_;
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::transformDirection(const Vec3& d) const { return rotation() * d; }

Vec3 Transform::transformVector(const Vec3& v) const {
    Vec3 r = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->transformVector(r) : r;
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 s = localScale_;
    // An axis scaled to 0 cannot be inverted; dividing by 1 instead avoids infinities.
    Vec3 safe{s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1, s.z != 0 ? s.z : 1};
    return (glm::inverse(localRotation_) * (p - localPosition_)) / safe;
}

Vec3 Transform::inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::translate(const Vec3& delta, bool worldSpace) {
    setPosition(position() + (worldSpace ? delta : transformDirection(delta)));
}

void Transform::rotate(const Vec3& degrees, bool worldSpace) {
    Quat q = math::fromEuler(degrees);
    if (worldSpace) {
        setRotation(q * rotation());
    } else {
        // Multiplying on the right turns about the object's own axes; on the left, as above, about
        // the world axes.
        localRotation_ = glm::normalize(localRotation_ * q);
    }
}

void Transform::rotate(const Vec3& axis, float degrees, bool worldSpace) {
    Quat q = math::angleAxis(degrees, axis);
    if (worldSpace) {
        setRotation(q * rotation());
    } else {
        localRotation_ = glm::normalize(localRotation_ * q);
    }
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat q = math::angleAxis(degrees, axis);
    // Swings the offset from the pivot: point (5,0,0), position (7,0,0) and a half turn about Y
    // give (3,0,0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
    Vec3 dir = target - position();
    if (glm::length(dir) > 1e-6f) setRotation(math::lookRotation(dir, up));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Refusing a descendant as parent keeps the tree free of cycles, which would make root() and
    // the world getters never end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
    // The world pose must be read before the link changes, because these getters go through the
    // old parent.
    Vec3 p = position();
    Quat r = rotation();
    Vec3 s = lossyScale();
    bool wasRoot = parent_ == nullptr;
    detachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    }
    if (worldPositionStays) {
        setPosition(p);
        setRotation(r);
        Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
        // Divides out the new parent's scale: world scale 6 under a parent of 2 stores 3. A zero
        // parent axis keeps the world value.
        localScale_ = Vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z);
    }
    owner_->world().onReparented(*owner_, wasRoot);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        // For "Arm/Hand" the first pass takes "Arm" and leaves "Hand". Empty parts and "." are
        // skipped, ".." above a root gives null, and an empty path returns this transform.
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        if (part == "..") {
            next = t->parent_;
        } else {
            // The first child with the name wins; a later sibling of the same name is not tried if
            // the rest of the path fails.
            for (Transform* c : t->children_) {
                if (c->gameObject().name() == part) {
                    next = c;
                    break;
                }
            }
        }
        t = next;
    }
    return const_cast<Transform*>(t);
}

}  // namespace engine
