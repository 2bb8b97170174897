// Collider shapes from a scene's collider description and the object's world scale.
#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_world.h"

namespace arcade::physics {

namespace {
constexpr float kSmallest = 1e-3f;  // no shape gets thinner than this

float clampSize(float v) { return std::max(std::fabs(v), kSmallest); }
}  // namespace

std::unique_ptr<btConvexShape> makeShape(const ColliderDesc& d, Vec3 scale, float& minHalf) {
  Vec3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  switch (d.shape) {
    case ColliderShape::Box: {
      Vec3 h{clampSize(d.size.x * s.x * 0.5f), clampSize(d.size.y * s.y * 0.5f), clampSize(d.size.z * s.z * 0.5f)};
      minHalf = std::min({h.x, h.y, h.z});
      return std::make_unique<btBoxShape>(toBt(h));
    }
    case ColliderShape::Sphere: {
      float r = clampSize(d.radius * std::max({s.x, s.y, s.z}));
      minHalf = r;
      return std::make_unique<btSphereShape>(r);
    }
    case ColliderShape::Capsule: {
      // Radius follows the larger of the two cross axes, length the axis itself; the height is end
      // to end, so the straight part is what the two caps leave.
      float along = d.axis == 0 ? s.x : d.axis == 2 ? s.z : s.y;
      float across = d.axis == 0 ? std::max(s.y, s.z) : d.axis == 2 ? std::max(s.x, s.y) : std::max(s.x, s.z);
      float r = clampSize(d.radius * across);
      float straight = std::max(d.height * along - 2 * r, 0.0f);
      minHalf = r;
      if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
      if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
      return std::make_unique<btCapsuleShape>(r, straight);
    }
  }
  minHalf = 0.5f;
  return std::make_unique<btSphereShape>(0.5f);
}

}  // namespace arcade::physics
