// The Bullet world's life: objects coming and going, their settings, and one fixed step that takes
// moved transforms in, simulates, writes dynamic bodies back and then reports contacts.
#include "platform/physics/bullet_world.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/object.h"

namespace arcade {
namespace physics {

namespace {

constexpr float kLightest = 1e-3f;
constexpr btScalar kPrediction = 0.5f;  // of a collider's half size, in the direction it moves

// Friction and bounciness of a touching pair: the average of the two, as a level designer expects
// a bouncy ball on a plain floor to bounce.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar averageBounce(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Fraction of speed a body keeps losing each second, from a drag rate that lets speed fall as e^(-drag t).
btScalar damping(float drag) { return btScalar(std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f)); }

// Bullet keeps a pair once found. One that may no longer push (a collider that has since become part
// of the other's body by a new parent) is skipped, and its old contact points go.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  Entry* a = entryOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
  Entry* b = entryOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
  if (a && b && !a->world->solidPair(*a, *b)) {
    if (pair.m_algorithm) {
      btManifoldArray manifolds;
      pair.m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

// Pairs that may push, and every pair with a trigger of which one side may move: the step reads
// trigger overlaps from the pairs Bullet keeps, so none may be missing. Which trigger pairs report is
// decided when they are read (ignoring, carrying and moving change without Bullet looking for the
// pair again); the near callback gives them no contact points. A pair of two still colliders never
// reports, so it is not kept: a row of still triggers costs the step nothing, in any order. A collider
// that starts to move (a body's parent takes it) has its pairs looked up anew (BulletWorld::step).
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  Entry* a = entryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
  Entry* b = entryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
  if (!a || !b) return false;
  return a->world->solidPair(*a, *b) ||
         ((a->trigger || b->trigger) && a->collides && b->collides && (mayMove(*a) || mayMove(*b)));
}

Simulation::Simulation(Vec3 g) {
  world.getPairCache()->setOverlapFilterCallback(&filter);
  dispatcher.setNearCallback(&nearCallback);
  world.setForceUpdateAllAabbs(false);  // static colliders update their bounds when they move
  // A moving collider's broadphase bounds reach a little ahead of it, so a steady move (a track, a
  // walking fighter) regroups the broadphase every few steps instead of every step.
  broadphase.m_prediction = kPrediction;
  world.setGravity(toBt(g));
}

void Simulation::reset(Vec3 g) {
  // With no object left, the broadphase can start over from its first state, so a scene plays the
  // same whatever ran before it; the pools of pairs and contact points are kept for the next scene.
  broadphase.resetPool(&dispatcher);
  solver.reset();
  world.clearForces();
  world.setGravity(toBt(g));
}

BulletWorld::BulletWorld() : sim_(std::make_unique<Simulation>(gravity_)) {
  gCalculateCombinedFrictionCallback = &averageFriction;
  gCalculateCombinedRestitutionCallback = &averageBounce;
}

BulletWorld::~BulletWorld() {
  // Objects normally leave first; anything left is only taken out of Bullet (its object may be gone).
  for (auto& [id, e] : entries_)
    if (e->inWorld) sim_->world.removeRigidBody(e->rb.get());
}

void BulletWorld::setGravity(Vec3 g) {
  gravity_ = g;
  if (entries_.empty() && !stepping_) {
    // A new scene with nothing carried over starts from a cleared Bullet world.
    sim_->reset(g);
    contacts_.clear();
    ignored_.clear();
  }
  sim_->world.setGravity(toBt(g));
  for (auto& [id, e] : entries_) applyGravity(*e);
}

Entry* BulletWorld::find(const GameObject& obj) const {
  auto it = entries_.find(obj.id());
  return it != entries_.end() && it->second->obj == &obj ? it->second.get() : nullptr;
}

bool BulletWorld::wanted(const Entry& e) const {
  const GameObject& o = *e.obj;
  return o.activeInHierarchy() && !o.destroyed() && (e.collides || o.body);
}

// --- Pair rules ---------------------------------------------------------------------------------

bool BulletWorld::ignored(unsigned a, unsigned b) const {
  return !ignored_.empty() && ignored_.count(keyOf(a, b)) > 0;
}

namespace {
// The nearest parent with a body, for a collider without a body of its own.
const GameObject* carrier(const GameObject* o) {
  if (o->body) return nullptr;
  for (const GameObject* p = o->parent(); p; p = p->parent())
    if (p->body) return p;
  return nullptr;
}

}  // namespace

bool BulletWorld::attached(const Entry& a, const Entry& b) { return carrier(a.obj) == b.obj || carrier(b.obj) == a.obj; }

bool mayMove(const Entry& e) { return e.kind != Kind::Static || carrier(e.obj) != nullptr; }

bool BulletWorld::solidPair(const Entry& a, const Entry& b) const {
  return a.collides && b.collides && !a.trigger && !b.trigger &&
         (a.kind == Kind::Dynamic || b.kind == Kind::Dynamic) && !ignored(a.id, b.id) && !attached(a, b);
}

bool BulletWorld::triggerPair(const Entry& t, const Entry& o) const {
  return &t != &o && t.trigger && o.collides && (t.moving || o.moving) && !ignored(t.id, o.id) &&
         t.carriedBy != o.obj && o.carriedBy != t.obj;
}

// --- Objects ------------------------------------------------------------------------------------

void BulletWorld::configure(Entry& e) {
  GameObject& o = *e.obj;
  e.scale = o.lossyScale();
  e.collides = o.collider && o.collider->desc.enabled;
  e.trigger = e.collides && o.collider->desc.trigger;
  e.kind = !o.body ? Kind::Static : o.body->desc.kinematic ? Kind::Kinematic : Kind::Dynamic;

  std::unique_ptr<btConvexShape> shape;
  if (o.collider) {
    shape = makeShape(o.collider->desc, e.scale, e.minHalf);
    e.offset = scaled(o.collider->desc.center, e.scale);
  } else {
    // A body without a collider still falls; this shape only gives it a sensible inertia.
    float s = std::max({std::fabs(e.scale.x), std::fabs(e.scale.y), std::fabs(e.scale.z), kLightest});
    shape = std::make_unique<btSphereShape>(0.5f * s);
    e.minHalf = 0.5f * s;
    e.offset = {};
  }
  if (!e.rb) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
    e.rb = std::make_unique<btRigidBody>(info);
    e.rb->setUserPointer(&e);
  } else {
    e.rb->setCollisionShape(shape.get());
  }
  e.shape = std::move(shape);

  btRigidBody& rb = *e.rb;
  int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                         btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (e.kind == Kind::Dynamic) {
    float m = std::max(o.body->desc.mass, kLightest);
    btVector3 inertia(0, 0, 0);
    e.shape->calculateLocalInertia(m, inertia);
    rb.setMassProps(m, inertia);
  } else {
    rb.setMassProps(0, btVector3(0, 0, 0));
    flags |= e.kind == Kind::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  }
  if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rb.setCollisionFlags(flags);
  rb.updateInertiaTensor();

  rb.setFriction(o.collider ? o.collider->desc.friction : 0.5f);
  rb.setRestitution(o.collider ? o.collider->desc.bounciness : 0.0f);
  if (o.body) {
    const BodyDesc& d = o.body->desc;
    rb.setLinearFactor(btVector3(d.freezePosition[0] ? 0 : 1, d.freezePosition[1] ? 0 : 1, d.freezePosition[2] ? 0 : 1));
    rb.setAngularFactor(btVector3(d.freezeRotation[0] ? 0 : 1, d.freezeRotation[1] ? 0 : 1, d.freezeRotation[2] ? 0 : 1));
    rb.setDamping(damping(d.drag), damping(d.angularDrag));
  } else {
    rb.setLinearFactor(btVector3(1, 1, 1));
    rb.setAngularFactor(btVector3(1, 1, 1));
    rb.setDamping(0, 0);
  }
  rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);  // gravity is set per body below
  applyGravity(e);

  // Small fast bodies (projectiles) stop at what they hit instead of passing through it.
  bool ccd = e.kind == Kind::Dynamic && e.collides && !e.trigger;
  rb.setCcdMotionThreshold(ccd ? e.minHalf : 0);
  rb.setCcdSweptSphereRadius(ccd ? e.minHalf * 0.8f : 0);

  if (e.kind == Kind::Static) {
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.forceActivationState(ACTIVE_TAG);  // Bullet puts it to rest when it is added
  } else {
    rb.forceActivationState(DISABLE_DEACTIVATION);  // bodies never sleep: contacts stay current
  }
}

void BulletWorld::applyGravity(Entry& e) const {
  bool on = e.kind == Kind::Dynamic && e.obj->body && e.obj->body->desc.useGravity;
  e.rb->setGravity(on ? toBt(gravity_) : btVector3(0, 0, 0));
}

void BulletWorld::insert(Entry& e) {
  e.pairedMoving = mayMove(e);
  sim_->world.addRigidBody(e.rb.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  e.inWorld = true;
}

namespace {
// Adds every pair the filter keeps between one proxy and those whose bounds meet its own.
struct PairsOf : btBroadphaseAabbCallback {
  btBroadphaseProxy* self;
  btOverlappingPairCache* cache;
  PairsOf(btBroadphaseProxy* p, btOverlappingPairCache* c) : self(p), cache(c) {}
  bool process(const btBroadphaseProxy* other) override {
    if (other != self) cache->addOverlappingPair(self, const_cast<btBroadphaseProxy*>(other));
    return true;
  }
};
}  // namespace

void BulletWorld::findPairsAnew(Entry& e) {
  e.pairedMoving = true;
  auto* proxy = static_cast<btDbvtProxy*>(e.rb->getBroadphaseHandle());
  if (!proxy || !proxy->leaf) return;
  // The broadphase pairs proxies whose leaf bounds (a little wider than the shapes) meet.
  PairsOf pairs(proxy, sim_->world.getPairCache());
  sim_->broadphase.aabbTest(proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs(), pairs);
}

void BulletWorld::extract(Entry& e) {
  sim_->world.removeRigidBody(e.rb.get());
  e.inWorld = false;
}

void BulletWorld::place(Entry& e, Vec3 pos, Quat rot, bool teleport) {
  btTransform t(toBt(rot), toBt(pos + rot.rotate(e.offset)));
  e.rb->setWorldTransform(t);
  e.start = t;
  // A kinematic body moved by its transform gets the speed of that move from Bullet (it pushes and
  // carries); everything else is simply put there.
  if (teleport || e.kind != Kind::Kinematic) e.rb->setInterpolationWorldTransform(t);
  if (e.inWorld) sim_->world.updateSingleAabb(e.rb.get());
  e.pos = pos;
  e.rot = rot;
  e.seen = GameObject::transformClock();
}

void BulletWorld::follow(Entry& e) {
  GameObject& o = *e.obj;
  if (o.worldStamp() <= e.seen) return;  // neither it nor a parent changed since it was matched
  if (o.lossyScale() != e.scale) {
    bool in = e.inWorld;
    if (in) extract(e);
    configure(e);
    place(e, o.position(), o.rotation(), true);
    if (in) insert(e);
    return;
  }
  Vec3 p = o.position();
  Quat r = o.rotation();
  if (p == e.pos && r == e.rot) {
    e.seen = GameObject::transformClock();
    return;
  }
  place(e, p, r, false);
}

void BulletWorld::refresh(Entry& e) {
  if (e.inWorld) extract(e);
  configure(e);
  place(e, e.obj->position(), e.obj->rotation(), true);
  if (wanted(e)) insert(e);
}

void BulletWorld::added(GameObject& obj) {
  if (find(obj)) return;
  auto owned = std::make_unique<Entry>();
  Entry& e = *owned;
  e.world = this;
  e.obj = &obj;
  e.id = obj.id();
  entries_[e.id] = std::move(owned);
  order_.insert(std::upper_bound(order_.begin(), order_.end(), e.id, [](unsigned id, const Entry* x) { return id < x->id; }),
                &e);
  configure(e);
  if (obj.collider) obj.collider->impl = &e;
  if (obj.body) obj.body->impl = &e;
  place(e, obj.position(), obj.rotation(), true);
  if (wanted(e)) insert(e);
}

ContactEvents BulletWorld::activeChanged(GameObject& obj) {
  Entry* e = find(obj);
  if (!e) return {};
  bool want = wanted(*e);
  if (want == e->inWorld) return {};
  if (want) {
    // Shown again: where its transform says, at rest.
    configure(*e);
    e->rb->setLinearVelocity(btVector3(0, 0, 0));
    e->rb->setAngularVelocity(btVector3(0, 0, 0));
    e->rb->clearForces();
    place(*e, obj.position(), obj.rotation(), true);
    insert(*e);
  } else {
    extract(*e);
    return endContacts(obj.id());
  }
  return {};
}

ContactEvents BulletWorld::removed(GameObject& obj) {
  unsigned id = obj.id();
  if (Entry* e = find(obj)) {
    if (e->inWorld) extract(*e);
    if (obj.collider && obj.collider->impl == e) obj.collider->impl = nullptr;
    if (obj.body && obj.body->impl == e) obj.body->impl = nullptr;
    std::erase(order_, e);
    entries_.erase(id);
  }
  // A live object is only being rebuilt (a body added at run time): its contacts carry on and the
  // next step settles them. A destroyed one ends them now, while the other side can still see it.
  if (!obj.destroyed()) return {};
  std::erase_if(ignored_, [id](const PairKey& k) { return k.first == id || k.second == id; });
  return endContacts(id);
}

void BulletWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  if (!a.owner || !b.owner || a.owner == b.owner) return;
  PairKey k = keyOf(a.owner->id(), b.owner->id());
  Entry* ea = find(*a.owner);
  Entry* eb = find(*b.owner);
  bool bothIn = ea && eb && ea->inWorld && eb->inWorld;
  if (ignore) {
    if (!ignored_.insert(k).second) return;
    if (bothIn)
      sim_->world.getPairCache()->removeOverlappingPair(ea->rb->getBroadphaseHandle(), eb->rb->getBroadphaseHandle(),
                                                        &sim_->dispatcher);
  } else {
    if (!ignored_.erase(k)) return;
    if (bothIn) {  // Bullet looks for the pair again only when a body enters anew
      extract(*ea);
      insert(*ea);
    }
  }
}

// --- The step -----------------------------------------------------------------------------------

ContactEvents BulletWorld::step(float dt) {
  if (!(dt > 0)) return {};
  stepping_ = true;
  for (Entry* e : order_) {
    if (!e->inWorld) continue;
    follow(*e);
    e->carriedBy = carrier(e->obj);
    e->moving = e->kind != Kind::Static || e->carriedBy;
    // A still collider's pairs with other still ones were left out; now that it moves, they count.
    if (e->moving && !e->pairedMoving) findPairsAnew(*e);
    else if (!e->moving) e->pairedMoving = false;
    if (e->kind == Kind::Dynamic) e->start = e->rb->getWorldTransform();
  }
  sim_->world.stepSimulation(dt, 0);  // exactly one Bullet step per engine step
  writeBack();
  // Colliders carried by a body that just moved (children of it) follow before overlaps are tested.
  for (Entry* e : order_)
    if (e->inWorld && e->kind != Kind::Dynamic && e->obj->parent()) follow(*e);
  widenFastBodies();
  ContactEvents events;
  report(touching(), events);
  stepping_ = false;
  return events;
}

void BulletWorld::writeBack() {
  // Parents first, so a child body's own placement is the last word on it.
  std::vector<std::pair<int, Entry*>>& bodies = writeOrder_;
  bodies.clear();
  for (Entry* e : order_) {
    if (!e->inWorld || e->kind != Kind::Dynamic) continue;
    int depth = 0;
    for (GameObject* p = e->obj->parent(); p; p = p->parent()) ++depth;
    bodies.push_back({depth, e});
  }
  std::stable_sort(bodies.begin(), bodies.end(), [](auto& x, auto& y) { return x.first < y.first; });
  for (auto& [depth, e] : bodies) {
    btTransform& t = e->rb->getWorldTransform();
    if (e->rb->getAngularFactor().isZero()) {
      // Rotation frozen: Bullet's quaternion round trip would still nudge it; keep it exact.
      t.setBasis(e->start.getBasis());
      e->rb->setInterpolationWorldTransform(t);
    }
    bool turned = !(t.getBasis() == e->start.getBasis());
    bool moved = !(t.getOrigin() == e->start.getOrigin());
    if (!turned && !moved) continue;
    GameObject& o = *e->obj;
    Quat r = turned ? toQuat(t.getRotation()).normalized() : e->rot;
    if (turned) o.setRotation(r);
    o.setPosition(toVec(t.getOrigin()) - r.rotate(e->offset));
    e->pos = o.position();
    if (turned) e->rot = o.rotation();
    e->seen = GameObject::transformClock();
  }
}

}  // namespace physics

std::unique_ptr<PhysicsWorld> createPhysicsWorld() { return std::make_unique<physics::BulletWorld>(); }

}  // namespace arcade
