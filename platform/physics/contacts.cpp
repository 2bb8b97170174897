// Contacts after a step: solid contacts from Bullet's contact points, trigger overlaps from the pairs
// Bullet's broadphase keeps (at the bodies' new places, and along the path of fast ones), and the
// enter / stay / exit events told apart by comparing with the step before. Events name both sides of each pair, pair by pair in object-id
// order, the lower id first; the engine makes the calls.
#include <BulletCollision/CollisionShapes/btMinkowskiSumShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <vector>

#include "platform/objects/object.h"
#include "platform/physics/bullet_world.h"

namespace arcade::physics {

namespace {

// Contact points this close count as touching (Bullet keeps points a little apart as well), and so
// does any point the solver pushed on: a fast body is stopped just short of what it hits.
constexpr btScalar kTouch = 0.01f;

Entry* entryOfProxy(btBroadphaseProxy* p) { return entryOf(static_cast<btCollisionObject*>(p->m_clientObject)); }

void note(std::map<PairKey, Contact>& now, const Entry& x, const Entry& y, bool trigger, Vec3 point) {
  const Entry& a = x.id < y.id ? x : y;
  const Entry& b = x.id < y.id ? y : x;
  now.emplace(PairKey{a.id, b.id}, Contact{a.obj, b.obj, trigger, point});
}

// Whether two shapes overlap where they stand. Bullet's shapes are a core grown by a margin (all of
// a sphere's or capsule's radius), so the cores' distance against the margins decides.
bool overlap(const Entry& a, const Entry& b) {
  const btTransform& ta = a.rb->getWorldTransform();
  const btTransform& tb = b.rb->getWorldTransform();
  btVector3 guess = tb.getOrigin() - ta.getOrigin();
  if (guess.fuzzyZero()) guess = btVector3(1, 0, 0);
  btGjkEpaSolver2::sResults r;
  if (!btGjkEpaSolver2::Distance(a.shape.get(), ta, b.shape.get(), tb, guess, r)) return true;
  return r.distance <= a.shape->getMargin() + b.shape->getMargin();
}

// The nearest points of two objects a little apart.
struct NearProbe : btCollisionWorld::ContactResultCallback {
  bool found = false;
  Vec3 point;
  NearProbe() { m_closestDistanceThreshold = 0.05f; }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                           int, int) override {
    if (!found) point = toVec((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
    found = true;
    return 0;
  }
};

// Whether a fast body's path from the start of the step to its end crossed a trigger: one distance
// query between the trigger and the body's shape drawn out along its move (the shape plus a segment,
// in the body's starting frame; a turn within the step shows in the overlap at its end).
bool crossed(const Entry& body, const Entry& trigger) {
  const btTransform& from = body.start;
  btVector3 move = from.getBasis().transpose() * (body.rb->getWorldTransform().getOrigin() - from.getOrigin());
  btScalar length = move.length();
  if (!(length > SIMD_EPSILON)) return false;
  btCapsuleShapeX segment(0, length);  // no radius: its core is the segment, centred on its origin
  btMinkowskiSumShape path(body.shape.get(), &segment);
  // The sum takes the second shape away (A - B); the segment is symmetric, so it is placed at minus
  // the half move to add it from the start to the end.
  path.setTransformB(btTransform(shortestArcQuat(btVector3(1, 0, 0), move / length), -move * btScalar(0.5)));
  const btTransform& at = trigger.rb->getWorldTransform();
  btVector3 guess = at.getOrigin() - from.getOrigin();
  if (guess.fuzzyZero()) guess = btVector3(1, 0, 0);
  btGjkEpaSolver2::sResults r;
  if (!btGjkEpaSolver2::Distance(&path, from, trigger.shape.get(), at, guess, r)) return true;
  return r.distance <= path.getMargin() + trigger.shape->getMargin();
}

bool boundsMeet(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
  return TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax);
}

}  // namespace

std::map<PairKey, Contact> BulletWorld::touching() {
  std::map<PairKey, Contact> now;
  btCollisionDispatcher& d = sim_->dispatcher;
  const auto& predictions = sim_->world.predictions();
  for (int i = 0; i < d.getNumManifolds(); ++i) {
    btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    Entry* a = entryOf(m->getBody0());
    Entry* b = entryOf(m->getBody1());
    if (!a || !b) continue;
    if (predictions.size() > 0 && predictions.findLinearSearch(m) < predictions.size()) {
      // A fast body's hit, solved ahead of the touch: it counts once the solver pushed on it. Its
      // point is a body centre, so the touching point is looked up where the step left the two.
      for (int j = 0; j < m->getNumContacts(); ++j)
        if (m->getContactPoint(j).getAppliedImpulse() > 0) {
          note(now, *a, *b, false, closestPoint(*a, *b, toVec(m->getContactPoint(j).getPositionWorldOnB())));
          break;
        }
      continue;
    }
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      if (p.getDistance() > kTouch && !(p.getAppliedImpulse() > 0)) continue;
      note(now, *a, *b, false, toVec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f));
      break;
    }
  }
  findTriggerOverlaps(now);
  return now;
}

Vec3 BulletWorld::closestPoint(Entry& a, Entry& b, Vec3 fallback) {
  NearProbe probe;
  sim_->world.contactPairTest(a.rb.get(), b.rb.get(), probe);
  return probe.found ? probe.point : fallback;
}

void BulletWorld::findTriggerOverlaps(std::map<PairKey, Contact>& now) {
  // Every pair with a trigger whose bounds meet is in Bullet's pair cache (a fast body's bounds
  // cover its path): the pass costs one look per pair, whatever the order the objects were made in.
  btBroadphasePairArray& pairs = sim_->world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    btBroadphasePair& pair = pairs[i];
    Entry* a = entryOfProxy(pair.m_pProxy0);
    Entry* b = entryOfProxy(pair.m_pProxy1);
    if (!a || !b || !(a->trigger || b->trigger) || !boundsMeet(pair.m_pProxy0, pair.m_pProxy1)) continue;
    Entry* t = triggerPair(*a, *b) ? a : triggerPair(*b, *a) ? b : nullptr;
    if (!t) continue;
    Entry* o = t == a ? b : a;
    // A fast body's path counts when it met the trigger on the way; one that started the step inside
    // and ended outside has left it, as a slow one would have.
    if (overlap(*t, *o) || (o->fast && !contacts_.count(keyOf(t->id, o->id)) && crossed(*o, *t)))
      note(now, *t, *o, true, {});
  }
}

void BulletWorld::widenFastBodies() {
  // A body that moved less than its own half size cannot have skipped a trigger: the trigger
  // overlaps it before or after the step. A faster one is checked along its path. Bullet already
  // spans a moving body's bounds from its place before the step to the one it predicted, and keeps
  // every pair whose bounds meet: a body that ended inside those bounds has all its pairs, before,
  // along and after its move, and its bounds are left as they are (a little wide until the next step).
  // Only a body the solver sent elsewhere gets new bounds, over its whole path when it is fast.
  for (Entry* e : order_) {
    if (!e->inWorld || e->kind != Kind::Dynamic) continue;
    btRigidBody& rb = *e->rb;
    const btTransform& end = rb.getWorldTransform();
    e->fast = e->collides && !e->trigger && (end.getOrigin() - e->start.getOrigin()).length() > e->minHalf;
    btVector3 lo, hi;
    e->shape->getAabb(end, lo, hi);
    const btBroadphaseProxy* p = rb.getBroadphaseHandle();
    if (p && p->m_aabbMin.x() <= lo.x() && p->m_aabbMin.y() <= lo.y() && p->m_aabbMin.z() <= lo.z() &&
        hi.x() <= p->m_aabbMax.x() && hi.y() <= p->m_aabbMax.y() && hi.z() <= p->m_aabbMax.z())
      continue;
    // Bullet spans the bounds of a moving body over its two placements.
    if (e->fast) rb.setInterpolationWorldTransform(e->start);
    sim_->world.updateSingleAabb(&rb);
    if (e->fast) rb.setInterpolationWorldTransform(end);
  }
}

namespace {
void emit(const Contact& c, ContactPhase phase, ContactEvents& out) {
  out.push_back({c.a, c.b, c.trigger, phase, c.point});
  out.push_back({c.b, c.a, c.trigger, phase, c.point});
}
}  // namespace

void BulletWorld::report(const std::map<PairKey, Contact>& now, ContactEvents& out) {
  auto was = contacts_.begin();
  auto is = now.begin();
  while (was != contacts_.end() || is != now.end()) {
    if (is == now.end() || (was != contacts_.end() && was->first < is->first)) {
      emit(was->second, ContactPhase::Exit, out);
      ++was;
    } else if (was == contacts_.end() || is->first < was->first) {
      emit(is->second, ContactPhase::Enter, out);
      ++is;
    } else {
      if (was->second.trigger == is->second.trigger) {
        emit(is->second, ContactPhase::Stay, out);
      } else {
        emit(was->second, ContactPhase::Exit, out);
        emit(is->second, ContactPhase::Enter, out);
      }
      ++was;
      ++is;
    }
  }
  contacts_ = now;
}

ContactEvents BulletWorld::endContacts(unsigned id) {
  ContactEvents out;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->first.first == id || it->first.second == id) {
      emit(it->second, ContactPhase::Exit, out);
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  return out;
}

}  // namespace arcade::physics
