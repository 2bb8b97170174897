// Colliders, rigid bodies and the physics world that moves them (Bullet underneath).
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/math.h"

namespace arcade {

class GameObject;
class PhysicsWorld;

enum class ColliderShape { Box, Sphere, Capsule };

struct ColliderDesc {
  ColliderShape shape = ColliderShape::Box;
  Vec3 center;              // offset in the object's frame
  Vec3 size{1, 1, 1};       // box, multiplied by the object's world scale
  float radius = 0.5f;      // sphere and capsule
  float height = 2;         // capsule, end to end, along its axis
  int axis = 1;             // capsule axis: 0 x, 1 y, 2 z
  bool trigger = false;
  bool enabled = true;
  float friction = 0.5f;
  float bounciness = 0;
};

enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

struct BodyDesc {
  float mass = 1;
  bool useGravity = true;
  bool kinematic = false;
  float drag = 0;          // linear damping per second
  float angularDrag = 0.05f;
  bool freezePosition[3] = {false, false, false};
  bool freezeRotation[3] = {false, false, false};
};

class Collider {
public:
  ColliderDesc desc;
  GameObject* owner = nullptr;
  bool enabled() const { return desc.enabled; }
  void setEnabled(bool on);
  bool isTrigger() const { return desc.trigger; }
  void* impl = nullptr;  // owned by the physics world
};

class Rigidbody {
public:
  BodyDesc desc;
  GameObject* owner = nullptr;
  void addForce(Vec3 f, ForceMode mode = ForceMode::Force);
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 v);
  bool useGravity() const { return desc.useGravity; }
  void setUseGravity(bool on);
  bool isKinematic() const { return desc.kinematic; }
  void setKinematic(bool on);
  float mass() const { return desc.mass; }
  void* impl = nullptr;  // owned by the physics world
};

// What a solid contact reports: the other object and where they first touched.
struct Collision {
  GameObject* other = nullptr;
  Rigidbody* body = nullptr;  // the other's body, or null
  Vec3 point;
};

// Where a pair of objects is in touching: began this step, goes on, or ended.
enum class ContactPhase { Enter, Stay, Exit };

// One contact call due to one side of a pair. The world reports; the engine makes the calls.
struct ContactEvent {
  GameObject* self = nullptr;   // the object whose components are called
  GameObject* other = nullptr;
  bool trigger = false;         // an overlap with a trigger, not a solid contact
  ContactPhase phase = ContactPhase::Enter;
  Vec3 point;                   // solid contacts: where the two touched
};
using ContactEvents = std::vector<ContactEvent>;

struct RaycastHit {
  GameObject* object = nullptr;
  Vec3 point;
  float distance = 0;
};

class PhysicsWorld {
public:
  virtual ~PhysicsWorld() = default;
  virtual void setGravity(Vec3 g) = 0;
  virtual Vec3 gravity() const = 0;
  // An object with a collider or body was created, shown, hidden or destroyed (hiding and
  // destroying take it out of the simulation; the exits of its contacts are returned).
  virtual void added(GameObject& obj) = 0;
  virtual ContactEvents activeChanged(GameObject& obj) = 0;
  virtual ContactEvents removed(GameObject& obj) = 0;
  // One fixed step: take moved transforms in, simulate, write transforms back. Returns the step's
  // contact events, pair by pair in object-id order (the lower id first), both sides of each pair.
  virtual ContactEvents step(float dt) = 0;
  virtual void ignoreCollision(Collider& a, Collider& b, bool ignore) = 0;
  virtual std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance) = 0;
};

std::unique_ptr<PhysicsWorld> createPhysicsWorld();

// Component-side helpers that go to the engine's physics world.
void ignoreCollision(Collider* a, Collider* b, bool ignore = true);
std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = 1000);

}  // namespace arcade
