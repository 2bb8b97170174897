#include "platform/window/shadow_reach.h"

#include <cmath>
#include <initializer_list>

namespace arcade {

namespace {

// A box's axes (unit length) and its half sizes along them.
struct Frame {
  Vec3 axis[3];
  float half[3];
};

Frame frame(const ShapeBox& b) {
  return {{b.rotation.rotate({1, 0, 0}), b.rotation.rotate({0, 1, 0}), b.rotation.rotate({0, 0, 1})},
          {0.5f * std::abs(b.size.x), 0.5f * std::abs(b.size.y), 0.5f * std::abs(b.size.z)}};
}

// How far a receiver may reach behind a face and still count as standing on it (scene units).
constexpr float kTouching = 0.01f;

}  // namespace

bool shadowMayReach(const ShapeBox& caster, const ShapeBox& receiver, Vec3 toLight) {
  const Frame c = frame(caster), r = frame(receiver);
  const Vec3 apart = receiver.centre - caster.centre;
  for (int i = 0; i < 3; ++i)
    for (float side : {1.0f, -1.0f}) {
      const Vec3 n = c.axis[i] * side;  // a face's outward normal
      if (dot(n, toLight) <= 0) continue;  // the light does not fall on it
      // The receiver's point deepest behind the face's plane, measured out from the face.
      float out = dot(apart, n) - c.half[i];
      for (int j = 0; j < 3; ++j) out -= r.half[j] * std::abs(dot(r.axis[j], n));
      if (out >= -kTouching) return false;
    }
  return true;
}

float shadowArea(const ShapeBox& box, Vec3 toLight) {
  const Frame f = frame(box);
  const Vec3 l = toLight.normalized();
  float area = 0;
  for (int i = 0; i < 3; ++i) area += 4 * f.half[(i + 1) % 3] * f.half[(i + 2) % 3] * std::abs(dot(f.axis[i], l));
  return area;
}

}  // namespace arcade
