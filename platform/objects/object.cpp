// Game objects: transform math, the parent/child tree, activation and components.
#include "platform/objects/object.h"

#include <algorithm>

#include "platform/base/owner.h"
#include "platform/objects/registry.h"

namespace arcade {

// Keeps local transforms, tree links and the cached active state in step. The UnderParent helpers
// convert between world and local values and need a non-null parent, which their inline callers in
// object.h check before also stamping the change. setParent and setActive both end in
// refreshActive, which carries the active state down the subtree and informs the host. Components
// added by type or by class name meet in attach.
GameObject::~GameObject() = default;

const std::string& nameOf(const GameObject* owner) {
  // Static, so the reference returned for a null owner stays valid.
  static const std::string none;
  return owner ? owner->name : none;
}

bool shownInScene(const GameObject* owner) { return owner && owner->activeInHierarchy(); }

std::string holderName(const Lifetime* p) {
  if (auto* c = dynamic_cast<const Component*>(p)) return c->gameObject() ? c->gameObject()->name : "";
  if (auto* s = dynamic_cast<const AudioSource*>(p)) return s->owner ? s->owner->name : "";
  if (auto* a = dynamic_cast<const Animator*>(p)) return a->owner ? a->owner->name : "";
  return "";
}

// With an unrotated parent at x = 10 and scale 2, local x = 1 gives world x = 12; the setter below
// turns 12 back into (12 - 10) / 2 = 1.
Vec3 GameObject::positionUnderParent() const { return parent_->transformPoint(localPos_); }
Quat GameObject::rotationUnderParent() const { return (parent_->rotation() * localRot_).normalized(); }
Vec3 GameObject::scaleUnderParent() const { return scaled(parent_->lossyScale(), localScale_); }
void GameObject::setPositionUnderParent(Vec3 p) { localPos_ = parent_->inverseTransformPoint(p); }
// World rotation is parent * local, so the parent's inverse must multiply from the left.
void GameObject::setRotationUnderParent(Quat q) { localRot_ = (parent_->rotation().inverse() * q).normalized(); }

void GameObject::translateUnderParent(Vec3 delta, bool self) {
  Vec3 world = self ? rotation().rotate(delta) : delta;
  setPosition(position() + world);
}

GameObject* GameObject::findChild(const std::string& n) const {
  for (GameObject* c : children_)
    if (c->name == n && !c->destroyed_) return c;
  // A second pass, so a direct child wins over a deeper match under an earlier sibling.
  for (GameObject* c : children_)
    if (GameObject* g = c->findChild(n)) return g;
  return nullptr;
}

void GameObject::setParent(GameObject* p, bool keepWorld) {
  if (p == parent_ || p == this) return;
  for (GameObject* a = p; a; a = a->parent_)
    if (a == this) return;  // would make a loop
  // World values must be read before parent_ changes, since they are computed through it.
  Vec3 wp = position(), ws = lossyScale();
  Quat wr = rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = p;
  if (p) p->children_.push_back(this);
  if (keepWorld) {
    setPosition(wp);
    setRotation(wr);
    Vec3 ps = p ? p->lossyScale() : Vec3::one();
    // World scale 6 under a parent of scale 2 becomes local 3; on an axis where the parent's scale
    // is 0 the world value is kept as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  moved();  // a new parent moves it in the scene, or keeps it there with new local values
  if (p && p->surviveLoads) surviveLoads = true;
  refreshActive(p ? p->activeInHierarchy_ : true);
}

void GameObject::setActive(bool on) {
  if (destroyed_) return;
  // Stored even under an inactive parent, where it takes effect once the parents are active.
  activeSelf_ = on;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  bool changed = now != activeInHierarchy_;
  // Set before the host is told, so code it calls reads the new state. The host hears of real
  // changes only, a parent before its children.
  activeInHierarchy_ = now;
  if (changed && host_) host_->activeChanged(*this, now);
  for (GameObject* c : children_) c->refreshActive(now);
}

Component* GameObject::getByClass(const std::string& className) const {
  for (auto& c : components_)
    if (c->alive() && c->className() == className) return c.get();
  return nullptr;
}

Component* GameObject::addByClass(const std::string& className) {
  const ClassInfo* info = registry::findClass(className);
  if (!info) return nullptr;
  auto c = info->create();
  Component* raw = c.get();
  attach(std::move(c));
  return raw;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  // Needs the finished object, because the class is found by its dynamic type.
  if (!c->info_) c->info_ = &registry::classOf(*c);
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // Comes last, so the host sees a component that already has its object, its class and its place
  // in the list.
  if (host_) host_->attached(*this, *raw);
}

Rigidbody* GameObject::addRigidbody(const BodyDesc& desc) {
  // An existing body is returned unchanged and desc is ignored.
  if (body) return body.get();
  body = std::make_unique<Rigidbody>();
  body->desc = desc;
  body->owner = this;
  if (host_ && activeInHierarchy_) host_->bodyAdded(*this);
  return body.get();
}

}  // namespace arcade
