#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    Vec3 rgb() const { return {r, g, b}; }
    Vec4 rgba() const { return {r, g, b, a}; }
    static Color lerp(const Color& a, const Color& b, float t);
};

// World axes: +Y up, +Z forward, +X right.
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};

namespace math {

float clamp01(float v);
float lerp(float a, float b, float t);  // t clamped to [0, 1]
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Quat slerp(const Quat& a, const Quat& b, float t);  // t clamped to [0, 1]
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float repeat(float t, float length);
float deltaAngle(float current, float target);
// fmod keeps the sign of the angle, then clamp: the look limits rely on it.
float clampAngle(float angle, float min, float max);
// Banker's rounding: 2.5 -> 2, 3.5 -> 4.
int roundHalfToEven(float v);
// Critically damped spring towards target, with no speed limit.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);

// Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw), as level data writes them.
Quat fromEuler(const Vec3& degrees);
Vec3 toEuler(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation whose forward (+Z) looks along dir with the given up.
Quat lookRotation(const Vec3& dir, const Vec3& up = kUp);

constexpr std::uint32_t layerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

}  // namespace math
}  // namespace engine
