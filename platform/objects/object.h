// Game objects: name, tag, active flag, a transform in a parent/child tree, components and the engine
// parts a scene gives them (shape, collider, body, UI element, animation, sounds, particles, camera).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/visuals/animation.h"
#include "platform/sound/audio.h"
#include "platform/visuals/light.h"
#include "platform/base/math.h"
#include "platform/objects/blocks.h"
#include "platform/objects/object_host.h"
#include "platform/visuals/particles.h"
#include "platform/objects/physics.h"
#include "platform/base/ref.h"
#include "platform/visuals/render.h"
#include "platform/ui/ui.h"

namespace arcade {

class Component;
class Engine;

class GameObject : public Lifetime {
  // What every per-frame pass and move reads and writes comes first, right after the base's 24 bytes:
  // objects lie in blocks placed so that these 48 bytes share one cache line (objectPool()).
  bool activeSelf_ = true, activeInHierarchy_ = false, destroyed_ = false, awoken_ = false;
  Vec3 localPos_;
  GameObject* parent_ = nullptr;
  Quat localRot_;
  std::uint64_t stamp_ = 0;  // the transform clock at this object's latest change
  Vec3 localScale_{1, 1, 1};

public:
  static void* operator new(std::size_t size) { return objectPool().allocate(size); }
  static void operator delete(void* p, std::size_t size) { objectPool().release(p, size); }

  explicit GameObject(std::string name) : name(std::move(name)) {}
  // An object outside any engine (the engine numbers its own): parts tried on their own need ids.
  GameObject(std::string name, unsigned id) : name(std::move(name)), id_(id) {}
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";

  // Active flags: an object runs only while it and all its parents are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);
  bool destroyed() const { return destroyed_; }

  // Transform. Local values are relative to the parent; world values are in the scene.
  Vec3 localPosition() const { return localPos_; }
  Quat localRotation() const { return localRot_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p) { localPos_ = p; moved(); }
  void setLocalRotation(Quat q) { localRot_ = q; moved(); }
  void setLocalScale(Vec3 s) { localScale_ = s; moved(); }
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
  // Moves by delta in the object's own frame (self) or the scene's (world).
  void translate(Vec3 delta, bool self = true);
  // Rotates by euler degrees about the object's own axes (self) or the scene's.
  void rotate(Vec3 eulerDeg, bool self = true);
  Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
  Vec3 right() const { return rotation().rotate({1, 0, 0}); }
  Vec3 up() const { return rotation().rotate({0, 1, 0}); }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  // Every change of a local transform (or of the parent) reads a clock that only goes forward. An
  // object's world placement has not changed since clock reading t while worldStamp() <= t: the
  // physics world skips, at the cost of one look per parent, the colliders that did not move.
  std::uint64_t worldStamp() const {
    std::uint64_t s = stamp_;
    for (const GameObject* p = parent_; p; p = p->parent_) s = s > p->stamp_ ? s : p->stamp_;
    return s;
  }
  static std::uint64_t transformClock() { return clock_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* findChild(const std::string& name) const;  // direct children, then deeper
  // keepWorld keeps the world placement (the local values change); otherwise the local values stay.
  void setParent(GameObject* parent, bool keepWorld = true);

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T> T* get() const;
  Component* getByClass(const std::string& className) const;
  template <class T> T* add();
  Component* addByClass(const std::string& className);

  // Engine parts. Any of them may be absent.
  std::unique_ptr<RenderShape> render;
  std::unique_ptr<Collider> collider;
  std::unique_ptr<Rigidbody> body;
  std::unique_ptr<UIElement> ui;
  std::unique_ptr<Animator> animator;
  std::vector<std::unique_ptr<AudioSource>> sounds;
  std::unique_ptr<ParticleEffect> particles;
  std::unique_ptr<Camera> camera;
  std::unique_ptr<Light> light;
  AudioSource* sound(size_t i = 0) const { return i < sounds.size() ? sounds[i].get() : nullptr; }
  Rigidbody* addRigidbody(const BodyDesc& desc = {});

  bool surviveLoads = false;  // kept across scene loads (set with dontDestroyOnLoad)
  unsigned id() const { return id_; }
  ObjectHost* host() const { return host_; }  // the engine running the object, if any

private:
  friend class Engine;
  void refreshActive(bool parentActive);
  void moved() { stamp_ = ++clock_; }
  // The transform of an object with a parent (out of line: they walk up the parents).
  Vec3 positionUnderParent() const;
  Quat rotationUnderParent() const;
  Vec3 scaleUnderParent() const;
  void setPositionUnderParent(Vec3 p);
  void setRotationUnderParent(Quat q);
  void translateUnderParent(Vec3 delta, bool self);
  void attach(std::unique_ptr<Component> c);

  static inline std::uint64_t clock_ = 0;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  unsigned id_ = 0;
  ObjectHost* host_ = nullptr;
};

// The transform math runs for every moving object every frame: inline, so a script's move and turn
// cost a few multiplications. Most moving objects are roots, whose local frame is the scene's: that
// case is inlined into the caller, and the walk up the parents is one call.
inline Vec3 GameObject::position() const { return parent_ ? positionUnderParent() : localPos_; }
inline Quat GameObject::rotation() const { return parent_ ? rotationUnderParent() : localRot_; }
inline Vec3 GameObject::lossyScale() const { return parent_ ? scaleUnderParent() : localScale_; }

inline void GameObject::setPosition(Vec3 p) {
  if (parent_) setPositionUnderParent(p);
  else localPos_ = p;
  moved();
}

inline void GameObject::setRotation(Quat q) {
  if (parent_) setRotationUnderParent(q);
  else localRot_ = q.normalized();
  moved();
}

inline Vec3 GameObject::transformPoint(Vec3 local) const {
  return position() + rotation().rotate(scaled(local, lossyScale()));
}

inline Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
  Vec3 s = lossyScale();
  Vec3 v = rotation().inverse().rotate(world - position());
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

inline void GameObject::translate(Vec3 delta, bool self) {
  if (parent_) translateUnderParent(delta, self);
  else localPos_ += self ? localRot_.rotate(delta) : delta;
  moved();
}

inline void GameObject::rotate(Vec3 eulerDeg, bool self) {
  Quat r = Quat::euler(eulerDeg);
  setRotation(self ? rotation() * r : r * rotation());
}

}  // namespace arcade

#include "platform/objects/component.h"

namespace arcade {
template <class T> T* GameObject::get() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
  return nullptr;
}
template <class T> T* GameObject::add() {
  auto c = std::make_unique<T>();
  T* raw = c.get();
  attach(std::move(c));
  return raw;
}
}  // namespace arcade
