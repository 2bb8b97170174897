// Small vector and rotation types shared by the engine and the game.
#pragma once
#include <cmath>

namespace arcade {

// Supplies the vector arithmetic and the rotation type built on it. Both types are plain values:
// operations return a new one, except the compound assignments, which change the vector in place.
// Rotations are made from an axis or from Euler angles, combined by multiplication and applied to
// a vector with rotate(), which relies on unit length.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  // A vector no longer than 1e-9 gives zero rather than a division by almost nothing, so the
  // result can have length 0 instead of 1.
  Vec3 normalized() const { float l = length(); return l > 1e-9f ? *this / l : Vec3{}; }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters: cross(right, up) is forward, and swapping the two flips the sign.
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// t is not clamped: from 2 to 6, t = 1.5 gives 8.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Unit quaternion. Euler angles are in degrees, applied Z, then X, then Y (yaw last).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  // Compares components exactly, so a quaternion and its negation differ though they turn a vector
  // alike.
  constexpr bool operator==(const Quat&) const = default;
  static constexpr Quat identity() { return {}; }
  static Quat axisAngle(Vec3 axis, float degrees);
  static Quat euler(float xDeg, float yDeg, float zDeg);
  static Quat euler(Vec3 d) { return euler(d.x, d.y, d.z); }
  Vec3 eulerAngles() const;
  // a * b turns by b first, then by a.
  Quat operator*(const Quat& o) const;
  Vec3 rotate(Vec3 v) const;
  // This is the conjugate, which undoes the rotation only at unit length.
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;
};

}  // namespace arcade
