#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale relative to the parent. World values are derived on demand so that
// a moved parent never leaves a stale child behind.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const;
    void setLocalPosition(const Vec3& p) { localPosition_ = p; }
    void setLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
    void setLocalScale(const Vec3& s) { localScale_ = s; }
    void setLocalEulerAngles(const Vec3& degrees);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    void setEulerAngles(const Vec3& degrees);
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const;
    Vec3 up() const;
    Vec3 right() const;

    Mat4 localMatrix() const;
    Mat4 localToWorldMatrix() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 transformDirection(const Vec3& localDir) const;  // rotation only, keeps length
    Vec3 transformVector(const Vec3& localVec) const;     // rotation and scale
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 inverseTransformDirection(const Vec3& worldDir) const;

    void translate(const Vec3& delta, bool worldSpace = false);
    // Euler degrees about the object's own axes, or about the world axes.
    void rotate(const Vec3& degrees, bool worldSpace = false);
    void rotate(const Vec3& axis, float degrees, bool worldSpace = false);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void lookAt(const Vec3& target, const Vec3& up = kUp);

    Transform* parent() const { return parent_; }
    Transform* root();
    // Keeps the world pose unless worldPositionStays is false.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    bool isChildOf(const Transform* other) const;
    // Path of names separated by '/', relative to this transform.
    Transform* find(std::string_view path) const;

private:
    friend class GameObject;
    friend class World;
    void detachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
};

}  // namespace engine
