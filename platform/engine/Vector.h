/*
 * Float value types for 2D and 3D vectors and for rotations. Vector2 and Vector3 convert into each
 * other implicitly, while rotations combine by quaternion product and act on a vector through
 * quaternion times vector. The arithmetic checks nothing: dividing by a zero scalar gives
 * infinities or NaN.
 */
#pragma once

#include <cmath>

namespace Engine {

struct Vector3;

// Plain 2D vector. Equality is approximate (within 1e-5), as game code compares computed positions.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_)
        : x(x_)
        , y(y_) {}
    // As both conversions are implicit, an operator between a Vector2 and a Vector3 is ambiguous
    // until one side is converted explicitly.
    constexpr Vector2(const Vector3& v); // drops z

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector in the same direction; zero for a vector too short to have one.
    Vector2 normalized() const {
        float m = magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). The limit keeps the division away from zero.
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }

    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    // t is clamped to 0..1.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // t = 1.5 gives b rather than a point beyond it. NaN fails both comparisons and passes
        // through into the result.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares the squared distance with 1e-5 squared, which spares the root. This equality is not
    // transitive: of x values 0, 0.8e-5 and 1.6e-5, neighbours are equal but the ends are not, so
    // it does not suit hashing or ordered keys.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

// Plain 3D vector (z is depth in a 2D game). Equality is approximate (within 1e-5).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f)
        : x(x_)
        , y(y_)
        , z(z_) {}
    constexpr Vector3(Vector2 v)
        : x(v.x)
        , y(v.y)
        , z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }

    static float Distance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The order of the operands matters: x cross y is +z, y cross x is -z.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // The tolerance is absolute. Near 1000 adjacent floats lie about 6e-5 apart, so there the
    // comparison is in effect exact.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

// Defined down here because it reads members of Vector3, which is incomplete where Vector2 is
// declared.
constexpr Vector2::Vector2(const Vector3& v)
    : x(v.x)
    , y(v.y) {}

// Unit quaternion. Euler angles are in degrees, applied z, then x, then y; a 2D game only turns about z.
struct Quaternion {
    // The defaults form the identity, so an unset rotation turns nothing. No operation here
    // renormalizes, so rounding can let a long chain of products drift from unit length.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The conjugate is the inverse only at unit length: for a q of length 2, q * Inverse(q) has w
    // = 4 instead of 1.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

    // Angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;

    friend Quaternion operator*(Quaternion a, Quaternion b) {
        // The right factor acts first: (a * b) * v equals a * (b * v). Swapping the factors
        // generally gives another rotation.
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Rotates the vector.
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // Equals q * v * Inverse(q) for a unit q, worked out with two cross products. Turning (1,
        // 0, 0) by 90 degrees about z gives t = (0, 1.414, 0), and the sum (1, 0, 0) + (0, 1, 0) +
        // (-1, 0, 0) is (0, 1, 0).
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    // Same rotation (q and -q alike), within a small tolerance.
    friend bool operator==(Quaternion a, Quaternion b) {
        // For unit quaternions the dot product is the cosine of half the angle between the
        // rotations, and fabs folds q and -q together. The limit accepts a difference of up to
        // about 0.16 degrees.
        return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1.0f - 1e-6f;
    }
};

} // namespace Engine
