// The physics world on Bullet: one Bullet body per object with a collider or a rigid body, kept in
// step with the object's transform, and the contact events of what each step touched.
//
// Kinds of objects:
//   dynamic   a rigid body: moved by the simulation (and by its transform, which teleports it)
//   kinematic a kinematic rigid body: moved only by its transform; pushes dynamic bodies
//   static    a collider without a body: moved only by its transform (a platform may still move)
// A trigger (collider "trigger": true) never pushes; it reports overlaps with objects that have a
// body, and a static trigger meets static colliders not at all. A collider without a body of its own
// under an object with a body moves with it (a trigger there meets what the body meets) and never
// touches that body; it adds nothing to the body's own shape, which is its object's collider alone.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/objects/physics.h"

namespace arcade {
namespace physics {

class BulletWorld;

// Bullet's own pair search asks this which pairs may push each other.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// Bullet's world, showing which of its contact manifolds are only CCD predictions.
struct DynamicsWorld : btDiscreteDynamicsWorld {
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  const btAlignedObjectArray<btPersistentManifold*>& predictions() const { return m_predictiveManifolds; }
};

// The Bullet objects of one world, made afresh for a scene with nothing carried over.
struct Simulation {
  PairFilter filter;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  explicit Simulation(Vec3 gravity);
  // Back to the state of a new simulation, keeping Bullet's pools: only while it holds no objects.
  void reset(Vec3 gravity);
};

enum class Kind { Static, Kinematic, Dynamic };

// What the world keeps for one object. The btRigidBody lives as long as the entry (hidden objects
// keep theirs out of the Bullet world); shape and settings are rebuilt when the object changes.
struct Entry {
  BulletWorld* world = nullptr;
  GameObject* obj = nullptr;
  unsigned id = 0;
  Kind kind = Kind::Static;
  bool collides = false;  // has an enabled collider
  bool trigger = false;
  bool inWorld = false;
  std::unique_ptr<btConvexShape> shape;
  std::unique_ptr<btRigidBody> rb;
  Vec3 scale;           // world scale the shape was built for
  Vec3 offset;          // collider center in the object's frame, scaled
  float minHalf = 0.5f; // smallest half size: moves longer than this in one step are swept
  Vec3 pos;             // the object's world placement the body was last matched with
  Quat rot;
  std::uint64_t seen = 0;  // the transform clock when pos and rot were last matched
  btTransform start;    // body placement at the start of the step (dynamic bodies)
  bool fast = false;    // moved further than minHalf in the last step: its path is checked for triggers
  // Read once at the start of a step, for the pair rules of that step's trigger pass.
  const GameObject* carriedBy = nullptr;  // the nearest parent with a body, for a collider without one
  bool moving = false;                    // has a body or is carried by one
  // Whether its pairs with still colliders are in Bullet's pair cache: they are while it may move.
  bool pairedMoving = false;
};

// Whether an entry has a body or is carried by one (its trigger pairs with still colliders count).
bool mayMove(const Entry& e);

using PairKey = std::pair<unsigned, unsigned>;  // object ids, lower first

struct Contact {
  GameObject* a = nullptr;  // the lower id
  GameObject* b = nullptr;
  bool trigger = false;
  Vec3 point;
};

class BulletWorld final : public PhysicsWorld {
public:
  BulletWorld();
  ~BulletWorld() override;

  void setGravity(Vec3 g) override;
  Vec3 gravity() const override { return gravity_; }
  void added(GameObject& obj) override;
  ContactEvents activeChanged(GameObject& obj) override;
  ContactEvents removed(GameObject& obj) override;
  ContactEvents step(float dt) override;
  void ignoreCollision(Collider& a, Collider& b, bool ignore) override;
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance) override;

  // Collider and Rigidbody setters: the object's settings changed, rebuild its body.
  void refresh(Entry& e);
  void applyGravity(Entry& e) const;

  // Pair rules, shared by Bullet's own pair search and by the trigger and ray queries.
  bool solidPair(const Entry& a, const Entry& b) const;    // may push each other
  // a is a trigger; may report an overlap. Reads what the step noted of carrying and moving.
  bool triggerPair(const Entry& a, const Entry& b) const;
  bool ignored(unsigned a, unsigned b) const;
  static bool attached(const Entry& a, const Entry& b);    // one moves with the other's body

private:
  Entry* find(const GameObject& obj) const;
  bool wanted(const Entry& e) const;
  void configure(Entry& e);
  void insert(Entry& e);
  void extract(Entry& e);
  void place(Entry& e, Vec3 pos, Quat rot, bool teleport);
  void findPairsAnew(Entry& e);  // a still collider began to move: its pairs with still ones join
  void follow(Entry& e);         // object → body when a component, a parent or the scale moved it
  void writeBack();              // body → object for dynamic bodies after the simulation

  std::map<PairKey, Contact> touching();  // what this step touched
  Vec3 closestPoint(Entry& a, Entry& b, Vec3 fallback);
  void findTriggerOverlaps(std::map<PairKey, Contact>& now);
  void widenFastBodies();  // a fast body's bounds cover its whole path, so its pairs do too
  void report(const std::map<PairKey, Contact>& now, ContactEvents& out);
  ContactEvents endContacts(unsigned id);  // exits for every contact of an object leaving the simulation

  std::unique_ptr<Simulation> sim_;
  Vec3 gravity_{0, -9.81f, 0};
  std::map<unsigned, std::unique_ptr<Entry>> entries_;  // by object id: a stable order
  std::vector<Entry*> order_;  // the same entries in id order, for the passes of every step
  std::vector<std::pair<int, Entry*>> writeOrder_;  // dynamic bodies by depth, kept for its storage
  std::set<PairKey> ignored_;
  std::map<PairKey, Contact> contacts_;
  bool stepping_ = false;
};

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat toQuat(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }
inline Entry* entryOf(const btCollisionObject* o) { return o ? static_cast<Entry*>(o->getUserPointer()) : nullptr; }
inline PairKey keyOf(unsigned a, unsigned b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

// Collider shapes: the scene's sizes times the object's world scale.
std::unique_ptr<btConvexShape> makeShape(const ColliderDesc& d, Vec3 scale, float& minHalf);

}  // namespace physics
}  // namespace arcade
