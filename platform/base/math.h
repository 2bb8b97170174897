// Small vector and rotation types shared by the engine and the game.
#pragma once
#include <cmath>

namespace arcade {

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
  Vec3 normalized() const { float l = length(); return l > 1e-9f ? *this / l : Vec3{}; }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Unit quaternion. Euler angles are in degrees, applied Z, then X, then Y (yaw last).
// Everything a per-frame script calls is inline and allocation-free; only eulerAngles() (trig
// inverses, rarely hot) lives in math.cpp.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quat&) const = default;
  static constexpr Quat identity() { return {}; }
  static Quat axisAngle(Vec3 axis, float degrees);
  static Quat euler(float xDeg, float yDeg, float zDeg);
  static Quat euler(Vec3 d) { return euler(d.x, d.y, d.z); }
  Vec3 eulerAngles() const;
  constexpr Quat operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr Vec3 rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = crossOf(u, v) * 2.0f;
    return v + t * w + crossOf(u, t);
  }
  constexpr Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const {
    // A rotation made from angles is most often of length 1 to the float: then the root is 1 and
    // dividing by it changes no value, so the root and the four divisions (the slow part of a
    // per-frame turn) are skipped.
    float l2 = x * x + y * y + z * z + w * w;
    if (l2 == 1.0f) return *this;
    float l = std::sqrt(l2);
    if (l == 1.0f) return *this;
    return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }

private:
  static constexpr Vec3 crossOf(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
};

namespace detail {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Sine and cosine of half an angle in degrees; an angle of 0 (the usual case for two of the three
// euler axes) needs no trigonometry.
struct HalfTurn {
  float s = 0, c = 1;
  explicit HalfTurn(float degrees) {
    if (degrees != 0) {
      float h = degrees * kDegToRad * 0.5f;
      s = std::sin(h);
      c = std::cos(h);
    }
  }
};
}  // namespace detail

inline Quat Quat::axisAngle(Vec3 axis, float degrees) {
  Vec3 a = axis.normalized();
  detail::HalfTurn t(degrees);
  return {a.x * t.s, a.y * t.s, a.z * t.s, t.c};
}

// axisAngle(Y, y) * axisAngle(X, x) * axisAngle(Z, z), multiplied out with the zero terms left out
// (the same values, without the work).
inline Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
  detail::HalfTurn hx(xDeg), hy(yDeg), hz(zDeg);
  // Ry * Rx
  float ax = hy.c * hx.s, ay = hy.s * hx.c, az = -(hy.s * hx.s), aw = hy.c * hx.c;
  // (Ry * Rx) * Rz
  return {ax * hz.c + ay * hz.s, ay * hz.c - ax * hz.s, aw * hz.s + az * hz.c, aw * hz.c - az * hz.s};
}

}  // namespace arcade
