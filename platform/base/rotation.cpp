// Quaternion blends, the look-toward rotation and the from-to rotation.
#include "platform/base/rotation.h"

#include <algorithm>
#include <cmath>

namespace arcade {

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float dot4(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
Quat negated(Quat q) { return {-q.x, -q.y, -q.z, -q.w}; }
}  // namespace

Quat lerpRotation(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // A quaternion and its negative are the same rotation; a negative dot product means the blend
  // would go the long way round.
  if (dot4(a, b) < 0) b = negated(b);
  Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  // The straight blend cuts inside the unit sphere: halfway between no turn and a 90 degree turn
  // its length is about 0.92.
  return r.normalized();
}

Quat slerpRotation(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = dot4(a, b);
  if (d < 0) { b = negated(b); d = -d; }
  // This also keeps sin(theta), the divisor below, away from zero.
  if (d > 0.9995f) return lerpRotation(a, b, t);  // nearly the same: the linear blend is exact enough
  float theta = std::acos(std::min(d, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  // normalized() gives length 0 or about 1, so 0.5 tells the two apart.
  if (f.length() < 0.5f) return Quat::identity();
  Vec3 r = cross(up, f);
  // The cross product vanishes when up is parallel to f, so other axes are tried. Looking straight
  // up ends with r = (-1, 0, 0) and u = (0, 0, 1).
  if (r.length() < 1e-6f) r = cross(Vec3::up(), f);
  if (r.length() < 1e-6f) r = cross(Vec3::forward(), f);
  r = r.normalized();
  Vec3 u = cross(f, r);
  // Columns r, u, f are the rotated x, y and z axes.
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by a component that is large enough. Looking along -Z has diagonal -1, 1,
  // -1, so the third branch runs with s = 4 and y = 1.
  if (trace > 0) {
    float s = 0.5f / std::sqrt(trace + 1);
    q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
  } else if (m00 > m11 && m00 > m22) {
    float s = 2 * std::sqrt(1 + m00 - m11 - m22);
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = 2 * std::sqrt(1 + m11 - m00 - m22);
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = 2 * std::sqrt(1 + m22 - m00 - m11);
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quat fromToRotation(Vec3 from, Vec3 to) {
  Vec3 a = from.normalized(), b = to.normalized();
  if (a.length() < 0.5f || b.length() < 0.5f) return Quat::identity();
  float d = std::clamp(dot(a, b), -1.0f, 1.0f);
  // Here the cross product is too short to give a dependable axis.
  if (d > 0.999999f) return Quat::identity();
  if (d < -0.999999f) {
    // Opposite directions: half a turn about any axis square to them.
    Vec3 axis = cross(Vec3::right(), a);
    if (axis.length() < 1e-6f) axis = cross(Vec3::up(), a);
    return Quat::axisAngle(axis, 180);
  }
  return Quat::axisAngle(cross(a, b), std::acos(d) * kRadToDeg);
}

float angleBetween(Quat a, Quat b) {
  // The absolute value treats q and -q as one rotation, and the cap keeps rounding from pushing
  // acos out of its range. The dot product is the cosine of half the angle: 0.707 gives 45,
  // doubled to 90 degrees.
  float d = std::min(std::fabs(dot4(a.normalized(), b.normalized())), 1.0f);
  return 2 * std::acos(d) * kRadToDeg;
}

}  // namespace arcade
