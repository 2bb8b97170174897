// The ray query: the pointer pick.
#include "platform/physics/bullet_world.h"

namespace arcade {
namespace physics {

namespace {
// Any enabled collider, solid or trigger: the ray picks what the player sees under the pointer.
struct PickRay : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    Entry* e = entryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return e && e->collides;
  }
};
}  // namespace

std::optional<RaycastHit> BulletWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance) {
  Vec3 dir = direction.normalized();
  if (!(maxDistance > 0) || dir == Vec3{}) return std::nullopt;
  // Objects moved since the last step are found where they are now.
  for (Entry* e : order_)
    if (e->inWorld) follow(*e);
  btVector3 from = toBt(origin), to = toBt(origin + dir * maxDistance);
  PickRay ray(from, to);
  sim_->world.rayTest(from, to, ray);
  if (!ray.hasHit()) return std::nullopt;
  Entry* e = entryOf(ray.m_collisionObject);
  if (!e) return std::nullopt;
  return RaycastHit{e->obj, toVec(ray.m_hitPointWorld), float(ray.m_closestHitFraction) * maxDistance};
}

}  // namespace physics
}  // namespace arcade
