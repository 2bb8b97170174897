// Collider and Rigidbody operations: forces, velocities and switches, applied to the Bullet body.
// Before the object joins the world (and while it is hidden) forces and velocities are ignored.
#include <algorithm>

#include "platform/physics/bullet_world.h"

namespace arcade {

namespace {
// Null until the world's added() stores the entry in impl, and again after removed() clears it.
physics::Entry* entry(void* impl) { return static_cast<physics::Entry*>(impl); }

// Null for static, kinematic or hidden objects, so the force and velocity setters silently do
// nothing on them.
btRigidBody* moving(void* impl) {
  physics::Entry* e = entry(impl);
  return e && e->inWorld && e->kind == physics::Kind::Dynamic ? e->rb.get() : nullptr;
}
}  // namespace

void Collider::setEnabled(bool on) {
  if (desc.enabled == on) return;
  desc.enabled = on;
  // Refresh rereads desc, so the flag is stored first; a disabled collider without a body stays
  // out of the world.
  if (physics::Entry* e = entry(impl)) e->world->refresh(*e);
}

void Rigidbody::addForce(Vec3 f, ForceMode mode) {
  btRigidBody* rb = moving(impl);
  if (!rb) return;
  btVector3 v = physics::toBt(f);
  // Bullet divides by mass, so the mass-independent modes multiply by it first: mass 2 and a
  // VelocityChange of 3 give impulse 6, hence 3 units per second.
  btScalar m = rb->getInvMass() > 0 ? 1 / rb->getInvMass() : 0;
  switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(v); break;               // over the next step
    case ForceMode::Acceleration: rb->applyCentralForce(v * m); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(v); break;           // at once
    case ForceMode::VelocityChange: rb->applyCentralImpulse(v * m); break;
  }
}

// Unlike the setter, this still reads the last velocity while the object is hidden.
Vec3 Rigidbody::velocity() const {
  physics::Entry* e = entry(impl);
  return e ? physics::toVec(e->rb->getLinearVelocity()) : Vec3{};
}

void Rigidbody::setVelocity(Vec3 v) {
  // The factor is 0 on frozen axes: (3, 4, 0) with y frozen becomes (3, 0, 0).
  if (btRigidBody* rb = moving(impl)) rb->setLinearVelocity(physics::toBt(v) * rb->getLinearFactor());
}

Vec3 Rigidbody::angularVelocity() const {
  physics::Entry* e = entry(impl);
  return e ? physics::toVec(e->rb->getAngularVelocity()) : Vec3{};
}

void Rigidbody::setAngularVelocity(Vec3 v) {
  if (btRigidBody* rb = moving(impl)) rb->setAngularVelocity(physics::toBt(v) * rb->getAngularFactor());
}

void Rigidbody::setUseGravity(bool on) {
  desc.useGravity = on;
  if (physics::Entry* e = entry(impl)) e->world->applyGravity(*e);
}

void Rigidbody::setKinematic(bool on) {
  if (desc.kinematic == on) return;
  desc.kinematic = on;
  // Changing kind alters mass and collision flags, so the body is reconfigured outside the world
  // and reinserted if wanted.
  if (physics::Entry* e = entry(impl)) e->world->refresh(*e);
}

}  // namespace arcade
