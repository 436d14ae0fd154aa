/*
 * Converts between Euler angles in degrees and quaternions. Euler() multiplies three single-axis
 * turns, and eulerAngles() reads the angles back from entries of the matching rotation matrix.
 */
#include "platform/engine/Vector.h"

#include <numbers>

namespace Engine {
namespace {

constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
    // fmod keeps the sign: -450 leaves -90, which becomes 270.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    // The addition can round up to exactly 360.
    return r >= 360.0f ? 0.0f : r;
}

Quaternion AxisAngle(Vector3 axis, float degrees) {
    // A quaternion carries half the angle: 90 degrees about z gives z and w of about 0.707 each.
    // The axis must have unit length.
    float half = degrees * DegToRad * 0.5f;
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AxisAngle({0, 1, 0}, yDegrees) * AxisAngle({1, 0, 0}, xDegrees) * AxisAngle({0, 0, 1}, zDegrees);
}

Vector3 Quaternion::eulerAngles() const {
    // The matrix entries that undo R = Ry * Rx * Rz.
    float m12 = 2.0f * (y * z - w * x);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    float m02 = 2.0f * (x * z + w * y);
    float m22 = 1.0f - 2.0f * (x * x + y * y);
    float sx = -m12;
    // This starts at about 89.74 degrees of x. It also keeps asin away from inputs that rounding
    // pushed past 1.
    if (std::fabs(sx) > 0.99999f) {
        // Gimbal lock: z folds into y.
        float m20 = 2.0f * (x * z - w * y);
        float m00 = 1.0f - 2.0f * (y * y + z * z);
        return {Wrap360(std::copysign(90.0f, sx)), Wrap360(std::atan2(-m20, m00) * RadToDeg), 0.0f};
    }
    return {Wrap360(std::asin(sx) * RadToDeg), Wrap360(std::atan2(m02, m22) * RadToDeg),
            Wrap360(std::atan2(m10, m11) * RadToDeg)};
}

} // namespace Engine
