/*
 * Supplies the interpolation, angle, spring and rotation helpers for colours, floats, vectors and
 * quaternions. Everything here is stateless: smoothDamp keeps its speed in a variable the caller
 * passes back on the next call. Angles go in and out in degrees and become radians only around the
 * trigonometric calls.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Color Color::lerp(const Color& a, const Color& b, float t) {
    t = math::clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

float moveTowards(float current, float target, float maxDelta) {
    // Returns the target itself once within reach, so 9 towards 10 by 3 gives exactly 10, while 0
    // towards 10 gives 3.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

// Floor rounds down, so negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
// clamp absorbs rounding error at the ends.
float repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }

float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    // Takes the shorter way round: from 350 to 10, repeat gives 20; from 10 to 350 it gives 340,
    // which becomes -20.
    return d > 180.0f ? d - 360.0f : d;
}

float clampAngle(float angle, float min, float max) {
    angle = std::fmod(angle, 360.0f);
    return std::clamp(angle, min, max);
}

int roundHalfToEven(float v) { return static_cast<int>(std::nearbyint(v)); }

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // A cheap approximation of exp(-x), the decay of the spring over this step.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        // Out now equals target, so the speed becomes zero; the dt test avoids 0/0.
        velocity = dt > 0 ? (out - target) / dt : 0.0f;
    }
    return out;
}

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    // Moves the target to within half a turn of current: 350 towards 10 aims at 370, so the result
    // can pass 360.
    target = current + deltaAngle(current, target);
    return smoothDamp(current, target, velocity, smoothTime, dt);
}

Quat angleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat fromEuler(const Vec3& d) {
    // In a quaternion product the rightmost factor acts first.
    return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward);
}

Vec3 toEuler(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; m[col][row]. Row 1, col 2 holds -sin(x).
    float sx = -m[2][1];
    float x, y, z;
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(std::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // At a pitch of ±90 degrees, y and z turn about the same axis, so z is set to 0 and y
        // takes the whole turn.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float rad) {
        float deg = glm::degrees(rad);
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        // Keeps a tiny negative angle from reading as almost 360.
        if (deg >= 359.9995f) deg = 0.0f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat lookRotation(const Vec3& dir, const Vec3& up) {
    float len = glm::length(dir);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = dir / len;
    Vec3 r = glm::cross(up, f);
    // With up parallel to dir the cross product vanishes, so another axis that is not parallel to
    // dir stands in.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace math
}  // namespace engine
