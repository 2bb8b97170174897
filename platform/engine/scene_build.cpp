// Building objects from a parsed scene or template: the objects, the parts the scene gives them, their
// components, then the components' fields once every object of the build exists.
#include "platform/engine/engine.h"

#include "platform/objects/registry.h"

namespace arcade {

// An object made by code has no UI element or camera yet, so it is entered in both lists up front,
// where build() enters just those that have the part. Readers of the lists must expect a null ui
// or camera.
GameObject* Engine::create(const std::string& name) {
  objects_.push_back(std::make_unique<GameObject>(name));
  GameObject* obj = objects_.back().get();
  obj->id_ = nextId_++;
  obj->host_ = this;
  withUi_.push_back(obj);
  withCamera_.push_back(obj);
  obj->refreshActive(true);
  return obj;
}

// Makes the object and, by recursion, its children, but applies no component fields and activates
// nothing: finishBuild() must follow with the same list. That list keeps pointers to the
// templates, so they must outlive it.
GameObject* Engine::build(const ObjectTemplate& t, GameObject* parent,
                          std::vector<std::pair<GameObject*, const ObjectTemplate*>>& made) {
  objects_.push_back(std::make_unique<GameObject>(t.name));
  GameObject* obj = objects_.back().get();
  obj->id_ = nextId_++;
  obj->host_ = this;
  obj->tag = t.tag;
  obj->activeSelf_ = t.active;
  // Children of a kept object are kept too, whatever their own template says.
  obj->surviveLoads = t.surviveLoads || (parent && parent->surviveLoads);
  obj->localPos_ = t.position;
  obj->localRot_ = Quat::euler(t.rotation);
  obj->localScale_ = t.scale;
  if (parent) {
    obj->parent_ = parent;
    parent->children_.push_back(obj);
  }
  if (t.render) obj->render = std::make_unique<RenderShape>(*t.render);
  if (t.collider) { obj->collider = std::make_unique<Collider>(); obj->collider->desc = *t.collider; obj->collider->owner = obj; }
  if (t.body) { obj->body = std::make_unique<Rigidbody>(); obj->body->desc = *t.body; obj->body->owner = obj; }
  if (t.ui) {
    obj->ui = std::make_unique<UIElement>(*t.ui);
    withUi_.push_back(obj);
  }
  if (t.camera) {
    obj->camera = std::make_unique<Camera>(*t.camera);
    withCamera_.push_back(obj);
  }
  if (t.light) obj->light = std::make_unique<Light>(*t.light);
  if (t.particles) {
    obj->particles = std::make_unique<ParticleEffect>(*t.particles);
    obj->particles->owner = obj;
    obj->particles->playback = this;
  }
  if (t.animation) {
    auto a = std::make_unique<Animator>();
    a->states = t.animation->states;
    a->clips = t.animation->clips;
    a->defaultState = t.animation->defaultState;
    a->speed = t.animation->speed;
    a->enabled = t.animation->enabled;
    a->owner = obj;
    a->journal = &journal_;
    a->bindTracks();
    obj->animator = std::move(a);
    animated_.push_back(obj);
  }
  for (const SoundDesc& s : t.sounds) {
    auto src = std::make_unique<AudioSource>();
    src->clip = s.clip;
    src->loop = s.loop;
    src->playOnAwake = s.playOnAwake;
    src->music = s.music;
    src->volume = s.volume;
    src->pitch = s.pitch;
    src->owner = obj;
    src->playback = this;
    obj->sounds.push_back(std::move(src));
  }
  // Template order matters: finishBuild() pairs components and their values by index.
  for (const ComponentDesc& d : t.components) {
    auto c = d.cls->create();
    c->info_ = d.cls;
    c->enabled = d.enabled;
    c->object_ = obj;
    enlist(c.get());
    obj->components_.push_back(std::move(c));
  }
  // Added before the children, so the list runs parent first, depth first.
  made.push_back({obj, &t});
  for (const ObjectTemplate& ch : t.children) build(ch, obj, made);
  return obj;
}

// Works in two passes: every field of the build is applied before any root is activated, so code
// run on activation finds its references filled in, even to objects later in the scene.
void Engine::finishBuild(std::vector<std::pair<GameObject*, const ObjectTemplate*>>& made,
                         const std::vector<GameObject*>& roots) {
  Resolver r;
  r.object = [&](const std::string& n) -> GameObject* {
    // The objects of this build come first, so each copy of a template refers to its own parts and
    // not to those of an earlier copy. Among equal names the first built wins.
    for (auto& [obj, t] : made)
      if (obj->name == n && !obj->destroyed_) return obj;
    return findAny(n);
  };
  r.templ = [&](const std::string& n) -> const ObjectTemplate* {
    // The active scene's templates win over those of the same name in other loaded assets.
    if (activeAsset_)
      if (auto it = activeAsset_->templates.find(n); it != activeAsset_->templates.end()) return &it->second;
    for (auto& [name, a] : assets_)
      if (auto it = a->templates.find(n); it != a->templates.end()) return &it->second;
    return nullptr;
  };
  for (auto& [obj, t] : made)
    for (size_t i = 0; i < t->components.size(); ++i)
      for (auto& [field, value] : t->components[i].values) field->apply(*obj->components_[i], value, r);
  // Activating one root can run code that destroys another, hence the test. A root placed under an
  // inactive parent takes on that parent's state.
  for (GameObject* root : roots)
    if (!root->destroyed_) root->refreshActive(root->parent_ ? root->parent_->activeInHierarchy_ : true);
}

// The given position and rotation replace the template's own, while its scale stays. They are set
// before finishBuild(), so what runs on activation sees the final place.
GameObject* Engine::instantiate(const ObjectTemplate& t, Vec3 position, Quat rotation, GameObject* parent) {
  std::vector<std::pair<GameObject*, const ObjectTemplate*>> made;
  GameObject* root = build(t, parent, made);
  if (parent) {
    root->setPosition(position);
    root->setRotation(rotation);
  } else {
    // With no parent, local and world placement are the same, so the fields are written directly.
    root->localPos_ = position;
    root->localRot_ = rotation;
  }
  finishBuild(made, {root});
  return root;
}

}  // namespace arcade
