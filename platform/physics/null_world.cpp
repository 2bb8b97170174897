// Placeholder physics world until the Bullet layer lands.
#include "platform/engine.h"

namespace arcade {
namespace {
// A physics world that simulates nothing: it remembers the gravity it is given, ignores objects
// and steps, and answers a ray with no hit. The component functions after it follow suit: the
// setters for enabled, gravity and kinematic change the stored description alone, while forces and
// velocities are dropped.
class NullWorld final : public PhysicsWorld {
public:
  void setGravity(Vec3 g) override { g_ = g; }
  Vec3 gravity() const override { return g_; }
  void added(GameObject&) override {}
  void activeChanged(GameObject&) override {}
  void removed(GameObject&) override {}
  void step(float) override {}
  void ignoreCollision(Collider&, Collider&, bool) override {}
  std::optional<RaycastHit> raycast(Vec3, Vec3, float) override { return std::nullopt; }

private:
  Vec3 g_{0, -9.81f, 0};
};
}  // namespace
std::unique_ptr<PhysicsWorld> createPhysicsWorld() { return std::make_unique<NullWorld>(); }
void Collider::setEnabled(bool on) { desc.enabled = on; }
void Rigidbody::addForce(Vec3, ForceMode) {}
Vec3 Rigidbody::velocity() const { return {}; }
void Rigidbody::setVelocity(Vec3) {}
Vec3 Rigidbody::angularVelocity() const { return {}; }
void Rigidbody::setAngularVelocity(Vec3) {}
void Rigidbody::setUseGravity(bool on) { desc.useGravity = on; }
void Rigidbody::setKinematic(bool on) { desc.kinematic = on; }
// A null collider or no current engine makes this a no-op.
void ignoreCollision(Collider* a, Collider* b, bool ignore) {
  if (a && b && Engine::current()) Engine::current()->physics().ignoreCollision(*a, *b, ignore);
}
// Without a current engine a ray hits nothing.
std::optional<RaycastHit> raycast(Vec3 o, Vec3 d, float m) {
  return Engine::current() ? Engine::current()->physics().raycast(o, d, m) : std::nullopt;
}
}  // namespace arcade
