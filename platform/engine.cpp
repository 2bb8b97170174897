// The engine: objects, the frame, timers, scene loads, buttons and the services it owns.
#include "platform/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"
#include "platform/registry.h"
#include "platform/safe_file.h"
#include "platform/synth.h"

namespace arcade {

namespace {
// Runs a game as trees of objects built from scene templates and advanced one frame at a time. A
// load destroys the old roots, builds the new tree, fills in component fields once its objects
// exist, and then activates it, which awakens components. A frame passes through queued actions,
// starts, physics steps, updates, animation, timers, late updates and GUI, then ends with deferred
// destroys, scene switches and a sweep. Destruction has two stages: destroyNow ends an object's
// life, and sweep later frees the memory, so code still on the call stack keeps valid pointers
// until then.
Engine* g_current = nullptr;
std::vector<Engine*> g_live;  // engines alive, newest last; the newest is current
constexpr double kTimeEpsilon = 1e-6;  // waits that are due "now" in exact arithmetic are due
// The catch-up limit: one frame runs at most this much scaled time of physics steps. A longer
// frame (a stall, a tiny --fps) drops the rest instead of stepping for ever.
constexpr double kMaxCatchUpSeconds = 1.0 / 3;

// 64 << 20 is 67,108,864 bytes, the size limit handed to the reader for scene files, their parts
// and the build list alike.
constexpr std::uint64_t kMaxSceneFileBytes = 64 << 20;

// Scene files and the build list: regular files only, so a FIFO or a device cannot hold the start.
std::optional<std::string> readText(const std::string& path) {
  // The reason for a failed read is dropped here; callers see an empty optional and log their own
  // message with the path.
  std::string text, why;
  if (!safefile::readRegular(path, kMaxSceneFileBytes, text, why)) return std::nullopt;
  return text;
}
}  // namespace

void linkDebugLog();

Engine* Engine::current() { return g_current; }

// Makes this engine current before anything else is built, and gives it a physics world and a
// silent audio device, so later code can use both without a null check.
Engine::Engine(EngineOptions options) : options_(std::move(options)), rng_(options_.seed) {
  linkDebugLog();
  g_live.push_back(this);
  g_current = this;
  // Must exist before open is called, because the warn callback reads the refusal text through
  // prefs_.
  prefs_ = std::make_unique<Prefs>();
  if (!options_.prefsPath.empty()) {
    // A refused store (another game or program holds it) is the runner's to report, in one line.
    auto warn = [this](const std::string& w) { if (w != prefs_->refusal()) log::warn(w); };
    // Two failures are told apart: a refused store stays quiet here, while any other failure to
    // open is logged and the run goes on with preferences in memory.
    if (!prefs_->open(options_.prefsPath, warn) && !prefs_->refused())
      log::warn("preferences stay in memory: cannot open " + options_.prefsPath);
  }
  if (!options_.settingsPath.empty()) settings_.load(options_.settingsPath);
  physics_ = createPhysicsWorld();
  audio_ = std::make_unique<NullAudio>();
  input_.setScreen(options_.screenWidth, options_.screenHeight);
  ads_.headless = options_.headless;
  // Local wall-clock time at start; afterwards the clock advances with the frames, so a run is repeatable.
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t tt = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&tt, &local);
  // Days from 0001-01-01 to 1970-01-01, then 100 ns ticks; counted in days first so nothing overflows.
  int64_t epochDays = (sys_days(year_month_day(year(1970), month(1), day(1))) -
                       sys_days(year_month_day(year(1), month(1), day(1)))).count();
  int64_t sinceEpoch = duration_cast<duration<int64_t, std::ratio<1, 10000000>>>(now.time_since_epoch()).count();
  clockOffset_ = 0;
  // Both parts are in 100 ns ticks: 719162 days times 864000000000 ticks a day gives
  // 621355968000000000 for 1970-01-01, then the time since then is added. The zone offset is in
  // seconds, so it is multiplied by 10000000 to turn UTC into local time.
  startTicks_ = uint64_t(epochDays * 864000000000LL + sinceEpoch + int64_t(local.tm_gmtoff) * 10000000);
}

// Tears down in a fixed order: replay, objects, preferences, then the list of live engines.
// Preferences close after the objects go, so an onDestroy can still use them.
Engine::~Engine() {
  // The objects' onDestroy calls run against this engine, even when another one is current.
  Engine* outer = g_current;
  g_current = this;
  if (replay_) endReplay(ReplayEnd::Stopped, -1, false);  // the session's own store is the one to close
  // onDestroy may create objects; walk a copy of the roots.
  std::vector<Ref<GameObject>> roots;
  for (auto& obj : objects_)
    if (!obj->parent_) roots.push_back(obj.get());
  // One root's onDestroy may destroy another root in the copy; destroyNow accepts null and returns
  // at once for an object already destroyed.
  for (auto& r : roots) destroyNow(r.get());
  objects_.clear();
  if (prefs_) prefs_->close();
  std::erase(g_live, this);
  // If another engine was current it becomes current again. Otherwise the newest engine still
  // alive takes over, or null when none is left.
  g_current = outer != this ? outer : g_live.empty() ? nullptr : g_live.back();
}

// --- Scenes ---------------------------------------------------------------------------------

void Engine::setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }

// Reads the scene names from build.json. The names are gathered in a local list and moved into
// buildList_ at the end, so a bad entry or a parse error leaves the previous list as it was.
bool Engine::loadBuildList() {
  std::string path = options_.sceneDir + "/build.json";
  auto text = readText(path);
  if (!text) { log::error("cannot read the build list " + path); return false; }
  try {
    auto j = nlohmann::json::parse(*text);
    std::vector<std::string> names;
    // A missing "scenes" key and an entry that is not a string both throw, and the handler below
    // turns either into a logged error and a false result.
    for (auto& n : j.at("scenes")) {
      std::string name = n.get<std::string>();
      // A scene is a file of the scene folder: no path may lead out of it.
      if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
          name.find("..") != std::string::npos) {
        log::error(path + ": scene \"" + name + "\" is not a file name in the scene folder");
        return false;
      }
      names.push_back(std::move(name));
    }
    buildList_ = std::move(names);
  } catch (const std::exception& e) {
    log::error(path + ": " + e.what());
    return false;
  }
  return true;
}

// Registers scene text held in memory, which asset() prefers over a file of the same name. A new
// name goes to the end of the build list; a known one keeps its index, so loads by number still
// mean the same scene.
void Engine::addScene(const std::string& name, const std::string& json) {
  sceneTexts_[name] = json;
  assets_.erase(name);
  if (buildIndexOf(name) < 0) buildList_.push_back(name);
}

int Engine::buildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == name) return int(i);
  return -1;
}

// Returns the parsed scene, parsing it on first use and caching it. Failures are not cached, so a
// later call tries again. The engine keeps ownership of the result, and error may be null when the
// caller does not want the reason.
const SceneAsset* Engine::asset(const std::string& name, std::string* error) {
  if (auto it = assets_.find(name); it != assets_.end()) return it->second.get();
  std::string file = "scenes/" + name + ".json", err;
  std::optional<std::string> text;
  if (auto t = sceneTexts_.find(name); t != sceneTexts_.end()) text = t->second;
  else text = readText(options_.sceneDir + "/" + name + ".json");
  std::unique_ptr<SceneAsset> a;
  if (!text) err = file + ": cannot read the scene file";
  else {
    // Parts that a scene refers to follow the same rule as the scene itself: registered text
    // first, then a file under the scene folder.
    auto readPart = [this](const std::string& rel) -> std::optional<std::string> {
      if (auto t = sceneTexts_.find(rel); t != sceneTexts_.end()) return t->second;
      return readText(options_.sceneDir + "/" + rel);
    };
    a = parseScene(name, file, *text, readPart, err);
  }
  if (!a) {
    if (error) *error = err;
    return nullptr;
  }
  return (assets_[name] = std::move(a)).get();
}

// Records a load for endOfFrame to carry out, so the objects of the running frame are not replaced
// under it. The first request wins: a second one before the switch is ignored, and a background
// request is also ignored once a normal one is waiting.
void Engine::requestLoad(int index, bool background) {
  if (index < 0 || index >= int(buildList_.size())) {
    log::warn("scene " + std::to_string(index) + " is not in the build list; load ignored");
    return;
  }
  if (background) {
    // The frame number is kept so that endOfFrame can hold a background load back until a later
    // frame than the one that asked for it.
    if (!backgroundLoad_ && !pendingLoad_) { backgroundLoad_ = index; backgroundFrame_ = frame_; }
  } else if (!pendingLoad_) {
    pendingLoad_ = index;
  }
}

void Engine::requestLoad(const std::string& name, bool background) {
  int i = buildIndexOf(name);
  if (i < 0) {
    log::warn("scene \"" + name + "\" is not in the build list; load ignored");
    return;
  }
  requestLoad(i, background);
}

// Loads at once instead of waiting for the end of the frame. The index check matters because
// doLoad uses the index on buildList_ without testing it.
bool Engine::loadNow(int index) {
  if (index < 0 || index >= int(buildList_.size())) {
    log::warn("scene " + std::to_string(index) + " is not in the build list; load ignored");
    return false;
  }
  return doLoad(index);
}

bool Engine::loadNow(const std::string& name) {
  int i = buildIndexOf(name);
  if (i < 0) {
    log::warn("scene \"" + name + "\" is not in the build list; load ignored");
    return false;
  }
  return doLoad(i);
}

// Swaps the active scene. The asset is fetched before anything is destroyed, so a scene that
// cannot be read or parsed leaves the current one running.
bool Engine::doLoad(int index) {
  std::string err;
  const SceneAsset* a = asset(buildList_[size_t(index)], &err);
  if (!a) {
    log::error(err);
    return false;
  }
  // Roots are collected first because destroyNow runs component callbacks, which may add objects
  // and so upset a walk over objects_. Children go with their root, and surviveLoads is tested on
  // roots alone.
  std::vector<GameObject*> leaving;
  for (auto& obj : objects_)
    if (!obj->destroyed_ && !obj->parent_ && !obj->surviveLoads) leaving.push_back(obj.get());
  for (GameObject* obj : leaving) destroyNow(obj);
  sweep();
  // Cleared after the old objects are gone, so a load requested by one of their onDestroy calls is
  // dropped as well.
  pendingLoad_.reset();
  backgroundLoad_.reset();
  activeIndex_ = index;
  activeName_ = a->name;
  activeAsset_ = a;
  sceneLoads_.add({frame_, index, a->name});
  physics_->setGravity(a->gravity);
  std::vector<std::pair<GameObject*, const ObjectTemplate*>> made;
  std::vector<GameObject*> roots;
  // All roots are built before finishBuild runs, so a component field in one root can refer to an
  // object in a later one.
  for (const ObjectTemplate& t : a->objects) roots.push_back(build(t, nullptr, made));
  finishBuild(made, roots);
  return true;
}

// --- Objects --------------------------------------------------------------------------------

GameObject* Engine::create(const std::string& name) {
  objects_.push_back(std::make_unique<GameObject>(name));
  GameObject* obj = objects_.back().get();
  obj->id_ = nextId_++;
  // No template fields are waiting to be applied here, so the object can become active straight
  // away, unlike one made by build.
  obj->refreshActive(true);
  return obj;
}

// Makes the object and its children from a template but awakens nothing. Each object is noted in
// made beside its template, parents before children, and finishBuild uses those pairs to fill in
// the fields and activate the tree.
GameObject* Engine::build(const ObjectTemplate& t, GameObject* parent,
                          std::vector<std::pair<GameObject*, const ObjectTemplate*>>& made) {
  objects_.push_back(std::make_unique<GameObject>(t.name));
  // objects_ holds unique_ptrs, so this raw pointer stays valid when the vector grows during the
  // recursion below.
  GameObject* obj = objects_.back().get();
  obj->id_ = nextId_++;
  obj->tag = t.tag;
  obj->activeSelf_ = t.active;
  // Children inherit survival from the parent, so a tree kept over a load has the flag set on its
  // lower objects too.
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
  if (t.ui) obj->ui = std::make_unique<UIElement>(*t.ui);
  if (t.camera) obj->camera = std::make_unique<Camera>(*t.camera);
  if (t.light) obj->light = std::make_unique<Light>(*t.light);
  if (t.particles) { obj->particles = std::make_unique<ParticleEffect>(*t.particles); obj->particles->owner = obj; }
  if (t.animation) {
    auto a = std::make_unique<Animator>();
    a->states = t.animation->states;
    a->clips = t.animation->clips;
    a->defaultState = t.animation->defaultState;
    a->speed = t.animation->speed;
    a->enabled = t.animation->enabled;
    a->owner = obj;
    obj->animator = std::move(a);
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
    obj->sounds.push_back(std::move(src));
  }
  // Components are added in template order. finishBuild relies on this when it pairs
  // components_[i] with the values of t->components[i].
  for (const ComponentDesc& d : t.components) {
    auto c = d.cls->create();
    c->info_ = d.cls;
    c->enabled = d.enabled;
    // info_ and the owning object must be set before enlist, which reads info_ to choose the
    // update lists.
    c->object_ = obj;
    enlist(c.get());
    obj->components_.push_back(std::move(c));
  }
  made.push_back({obj, &t});
  for (const ObjectTemplate& ch : t.children) build(ch, obj, made);
  return obj;
}

// Second half of a build: applies the field values, then activates the roots. Activation comes
// last because it runs awake, which would otherwise see unset fields or references.
void Engine::finishBuild(std::vector<std::pair<GameObject*, const ObjectTemplate*>>& made,
                         const std::vector<GameObject*>& roots) {
  Resolver r;
  // Names resolve within the batch just built first, so a reference inside a new copy of a
  // template finds that copy's own object and not an older one of the same name. The rest of the
  // engine's objects come second.
  r.object = [&](const std::string& n) -> GameObject* {
    for (auto& [obj, t] : made)
      if (obj->name == n && !obj->destroyed_) return obj;
    return findAny(n);
  };
  // Templates of the active scene win over those of other cached scenes; a name found in neither
  // gives null.
  r.templ = [&](const std::string& n) -> const ObjectTemplate* {
    if (activeAsset_)
      if (auto it = activeAsset_->templates.find(n); it != activeAsset_->templates.end()) return &it->second;
    for (auto& [name, a] : assets_)
      if (auto it = a->templates.find(n); it != a->templates.end()) return &it->second;
    return nullptr;
  };
  for (auto& [obj, t] : made)
    for (size_t i = 0; i < t->components.size(); ++i)
      for (auto& [field, value] : t->components[i].values) field->apply(*obj->components_[i], value, r);
  // A root attached to an existing parent starts with that parent's active state, so an instance
  // placed under an inactive parent stays inactive.
  for (GameObject* root : roots)
    if (!root->destroyed_) root->refreshActive(root->parent_ ? root->parent_->activeInHierarchy_ : true);
}

// Builds a copy of a template while the engine runs. The position and rotation replace the
// template's own, and they are set before finishBuild, so awake already sees the object in its
// place.
GameObject* Engine::instantiate(const ObjectTemplate& t, Vec3 position, Quat rotation, GameObject* parent) {
  std::vector<std::pair<GameObject*, const ObjectTemplate*>> made;
  GameObject* root = build(t, parent, made);
  if (parent) {
    root->setPosition(position);
    root->setRotation(rotation);
  } else {
    // Without a parent, local and world placement are the same, so the fields can be written
    // directly.
    root->localPos_ = position;
    root->localRot_ = rotation;
  }
  finishBuild(made, {root});
  return root;
}

// Tests only the active flag, which is enough to pass over destroyed objects too, since destroyNow
// clears it. With duplicate names the earliest object in objects_ is returned.
GameObject* Engine::find(const std::string& name) const {
  for (auto& obj : objects_)
    if (obj->activeInHierarchy_ && obj->name == name) return obj.get();
  return nullptr;
}

// Also finds inactive objects, so it has to test destroyed_ itself: a destroyed object stays in
// objects_ until the next sweep.
GameObject* Engine::findAny(const std::string& name) const {
  for (auto& obj : objects_)
    if (!obj->destroyed_ && obj->name == name) return obj.get();
  return nullptr;
}

GameObject* Engine::findWithTag(const std::string& tag) const {
  for (auto& obj : objects_)
    if (obj->activeInHierarchy_ && obj->tag == tag) return obj.get();
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& obj : objects_)
    if (obj->activeInHierarchy_ && obj->tag == tag) out.push_back(obj.get());
  return out;
}

// Prefers an active camera object named "Main Camera" and falls back to the first active camera,
// or null when there is none.
GameObject* Engine::mainCamera() const {
  for (auto& obj : objects_)
    if (obj->activeInHierarchy_ && obj->camera && obj->name == "Main Camera") return obj.get();
  for (auto& obj : objects_)
    if (obj->activeInHierarchy_ && obj->camera) return obj.get();
  return nullptr;
}

// Runs once per object, on its first activation: registers it with physics, wakes its components,
// then starts the animation, sounds and particles that are set to play. awoken_ is set first, so a
// nested activation cannot run it twice.
void Engine::awaken(GameObject& obj) {
  if (obj.awoken_) return;
  obj.awoken_ = true;
  if (obj.collider || obj.body) physics_->added(obj);
  // Components first: a single-instance component may remove its own copy, which then plays nothing.
  for (size_t i = 0; i < obj.components_.size(); ++i) {
    Component* c = obj.components_[i].get();
    if (!c->awoken_ && c->alive()) {
      c->awoken_ = true;
      c->awake();
      // The state is tested again after awake, which may have disabled or destroyed the component
      // or switched the object off. A component that starts disabled is awoken but gets no
      // onEnable here.
      if (c->enabled && c->alive() && obj.activeInHierarchy_) c->onEnable();
    }
    if (obj.destroyed_) return;
  }
  if (obj.animator && !obj.animator->defaultState.empty()) obj.animator->play(obj.animator->defaultState);
  for (auto& s : obj.sounds)
    if (s->playOnAwake) s->play();
  if (obj.particles && obj.particles->playOnAwake) obj.particles->play();
}

// Handles each later switch on or off; the first activation goes to awaken instead, which does its
// own physics registration and onEnable calls.
void Engine::activeChanged(GameObject& obj, bool nowActive) {
  if (nowActive && !obj.awoken_) {
    awaken(obj);
    return;
  }
  if (obj.collider || obj.body) physics_->activeChanged(obj);
  for (size_t i = 0; i < obj.components_.size(); ++i) {
    Component* c = obj.components_[i].get();
    if (!c->alive() || !c->awoken_ || !c->enabled) continue;
    if (nowActive) c->onEnable();
    else c->onDisable();
  }
  for (auto& s : obj.sounds)
    if (s->music && s->voice >= 0) audio_->pause(s->voice, !nowActive);
  // Dropping held means a later release() returns false and makes no onUp call for a button that
  // was switched off while down.
  if (!nowActive && obj.ui) obj.ui->held = false;
}

// Ends an object and its subtree, children first, and runs their callbacks, but leaves the memory
// in place for sweep. Calling it again for the same object does nothing.
void Engine::destroyNow(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  // A copy is needed because each child erases itself from this object's children_ while the
  // parent is not yet marked destroyed.
  std::vector<GameObject*> kids = obj->children_;
  for (GameObject* k : kids) destroyNow(k);
  // Saved before the flag is cleared, because onDisable below is owed only to components whose
  // object was active.
  const bool wasActive = obj->activeInHierarchy_;
  // Marked before any callback runs, so a component that destroys its own object from onDisable or
  // onDestroy returns at the guard above.
  obj->destroyed_ = true;
  obj->activeInHierarchy_ = false;
  physics_->removed(*obj);
  for (auto& c : obj->components_) {
    if (!c->alive()) continue;
    if (c->awoken_ && c->enabled && wasActive) c->onDisable();
    // onDestroy is paired with awake: a component on an object that was never active gets neither.
    if (c->awoken_) c->onDestroy();
    c->stopAllCoroutines();
    c->cancelInvoke();
    c->endLife();
  }
  for (auto& s : obj->sounds) {
    if (s->voice >= 0) audio_->stop(s->voice);
    s->voice = -1;
    s->endLife();
  }
  if (obj->animator) obj->animator->endLife();
  if (obj->parent_ && !obj->parent_->destroyed_) std::erase(obj->parent_->children_, obj);
  obj->endLife();
  sweepNeeded_ = true;
}

// Queues the object for endOfFrame. Queuing it twice is harmless, since destroyNow ignores the
// second call.
void Engine::destroyAtEndOfFrame(GameObject* obj) {
  if (obj) deferredDestroys_.push_back(obj);
}

// The delay runs on time_, which is scaled, so it stretches in slow motion and stands still at a
// time scale of zero. A delay of zero or less means the end of the frame.
void Engine::destroyAfter(GameObject* obj, float seconds) {
  if (!obj) return;
  if (seconds <= 0) return destroyAtEndOfFrame(obj);
  Timer t{time_ + seconds, timerOrder_++, stamp(), {}, {}, obj};
  timers_.push(t);
}

void Engine::destroyComponent(Component* c) {
  if (!c || !c->alive()) return;
  if (c->awoken_ && c->enabled && c->object_->activeInHierarchy_) c->onDisable();
  if (c->awoken_) c->onDestroy();
  c->stopAllCoroutines();
  c->cancelInvoke();
  c->endLife();
  sweepNeeded_ = true;
}

// Frees what was destroyed since the last sweep. The engine's lists hold raw component pointers,
// so they are purged first, while alive() can still be called on those components; the owners are
// released after that.
void Engine::sweep() {
  if (!sweepNeeded_) return;
  sweepNeeded_ = false;
  auto dead = [](Component* c) { return !c->alive(); };
  for (auto* list : {&components_, &pendingStart_, &fixedUpdaters_, &updaters_, &lateUpdaters_, &guiUsers_})
    std::erase_if(*list, dead);
  for (auto& obj : objects_)
    if (!obj->destroyed_)
      std::erase_if(obj->components_, [](const std::unique_ptr<Component>& c) { return !c->alive(); });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

// --- The frame ------------------------------------------------------------------------------

void Engine::enlist(Component* c) {
  components_.push_back(c);
  pendingStart_.push_back(c);
  const ClassInfo& info = *c->info_;
  if (info.fixedUpdate) fixedUpdaters_.push_back(c);
  if (info.update) updaters_.push_back(c);
  if (info.lateUpdate) lateUpdaters_.push_back(c);
  if (info.onGUI) guiUsers_.push_back(c);
}

template <class F>
void Engine::each(std::vector<Component*>& list, F&& f) {
  // Components created during the phase wait for the next frame.
  size_t n = list.size();
  // Indexing is needed as well as the fixed count: a callback may append to the list and move its
  // storage. The state is tested just before each call, so a component disabled earlier in the
  // same phase is skipped.
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->started_ && c->enabled && c->alive() && c->object_->activeInHierarchy_) f(*c);
  }
}

// Advances the game by one step of real time. The order is a contract for components: start before
// fixedUpdate, then update, animation, timers, lateUpdate and onGUI, with destroys and scene
// switches last.
void Engine::frame(double unscaledSeconds) {
  if (ReplayEnd why{}; replay_ && !replay_->beforeFrame(*this, unscaledSeconds, why)) endReplay(why, -1, true);
  log::setFrame(frame_);
  inFrame_ = true;
  unscaledDelta_ = float(unscaledSeconds);
  delta_ = float(unscaledSeconds * timeScale_);
  // Two clocks are kept: the scaled one drives timers, animation and physics, and the unscaled one
  // drives ads and the wall clock. At a scale of 0.5, a frame of 0.02 s adds 0.01 s to the first
  // and 0.02 s to the second.
  time_ += unscaledSeconds * timeScale_;
  unscaledTime_ += unscaledSeconds;

  input_.beginFrame();
  std::vector<std::function<void()>> actions;
  {
    // The lock covers only the swap. The actions run after it is released, so one that calls
    // post() does not deadlock, and what it posts waits for the next frame.
    std::lock_guard<std::mutex> lock(postedMutex_);
    actions.swap(posted_);
  }
  actions.insert(actions.end(), std::make_move_iterator(frameActions_.begin()), std::make_move_iterator(frameActions_.end()));
  // Emptied before the actions run, so an action that calls atFrameStart queues its work for the
  // next frame.
  frameActions_.clear();
  for (auto& a : actions) a();
  ads_.frame(unscaledTime_);

  // Components that became active since the last frame start before the physics steps, so no
  // fixedUpdate or contact reaches a component that has not started; the pass after the steps
  // starts those the contacts activated.
  startPending();
  fixedAccumulator_ += unscaledSeconds * timeScale_;
  // For a fixed step of 0.02 s the quotient is 16.67, so 17 steps are allowed. The epsilon stops a
  // rounding error just above a whole number from adding a step, and max keeps at least one step
  // for very long ones.
  const int maxSteps = std::max(1, int(std::ceil(kMaxCatchUpSeconds / fixedStep_ - kTimeEpsilon)));
  for (int steps = 0; fixedAccumulator_ + kTimeEpsilon >= fixedStep_; ++steps) {
    if (steps == maxSteps) {
      // Time left over after the last allowed step is thrown away; carried on, it would make the
      // next frames run the full number of steps as well.
      fixedAccumulator_ = 0;
      break;
    }
    fixedAccumulator_ -= fixedStep_;
    inFixed_ = true;
    // fixedUpdate runs before the physics step, so forces or moves made there count in the step
    // that follows.
    each(fixedUpdaters_, [](Component& c) { c.fixedUpdate(); });
    physics_->step(fixedStep_);
    inFixed_ = false;
  }

  startPending();
  pointerEvents();
  each(updaters_, [](Component& c) { c.update(); });

  for (auto& obj : objects_)
    if (obj->animator && obj->activeInHierarchy_) animate(*obj);
  runTimers();
  each(lateUpdaters_, [](Component& c) { c.lateUpdate(); });

  gui_.clear();
  // Presses collected since the last GUI pass become the current set, and the old set is cleared.
  // A press is therefore offered to one onGUI pass and dropped if no control claims it. Slider
  // moves work the same way.
  guiPresses_.swap(guiPressesNext_);
  guiPressesNext_.clear();
  guiPressesAt_.swap(guiPressesAtNext_);
  guiPressesAtNext_.clear();
  guiSliderMoves_.swap(guiSliderMovesNext_);
  guiSliderMovesNext_.clear();
  each(guiUsers_, [](Component& c) { c.onGUI(); });

  endOfFrame();
  prefs_->retryPending();  // a save the store refused while another program held it
  inFrame_ = false;
}

// Calls start once on each pending component that is alive, enabled and on an active object.
// Others that are still alive stay in the list and are tried again at the next pass.
void Engine::startPending() {
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c->alive() || c->started_) { pendingStart_[i] = nullptr; continue; }
    if (!c->enabled || !c->object_->activeInHierarchy_) continue;
    // The slot is emptied, not erased, so indices stay steady while start() adds components at the
    // end; the loop reaches those in this same pass.
    pendingStart_[i] = nullptr;
    // Set before the call, so the component already counts as started if its own start() leads to
    // events for it.
    c->started_ = true;
    c->start();
  }
  std::erase(pendingStart_, nullptr);
}

void Engine::runFrames(int n, double fps) {
  for (int i = 0; i < n && !quit_; ++i) frame(1.0 / fps);
}

void Engine::atFrameStart(std::function<void()> action) { frameActions_.push_back(std::move(action)); }

void Engine::post(std::function<void()> action) {
  std::lock_guard<std::mutex> lock(postedMutex_);
  posted_.push_back(std::move(action));
}

// Applies the change between the last sample and the new one, not the sample itself, so movement
// by scripts or physics is kept. With an applied offset of 0.2 and a new one of 0.5, the position
// moves by 0.3 from wherever it is now.
void Engine::animate(GameObject& obj) {
  Animator& a = *obj.animator;
  if (!a.enabled) return;
  a.advance(delta_ * a.speed);
  AnimKey now = a.sample(), was = a.applied;
  obj.localPos_ += now.offset - was.offset;
  if (now.rotation != was.rotation)
    obj.localRot_ = (obj.localRot_ * Quat::euler(was.rotation).inverse() * Quat::euler(now.rotation)).normalized();
  auto div = [](float x, float y) { return y != 0 ? x / y : x; };
  if (now.scale != was.scale)
    obj.localScale_ = {div(obj.localScale_.x, was.scale.x) * now.scale.x, div(obj.localScale_.y, was.scale.y) * now.scale.y,
                       div(obj.localScale_.z, was.scale.z) * now.scale.z};
  if (obj.render) obj.render->tint = now.tint;
  a.applied = now;
}

// Takes the coroutine handle over from the task, lists the run with its owner and resumes it at
// once, so its first part executes inside this call and not on the next frame.
void Engine::startRun(Component& owner, Task task, const std::string& name) {
  auto run = std::make_shared<SequenceRun>();
  run->name = name;
  run->handle = task.release();
  run->owner = &owner;
  if (!run->handle) return;
  run->handle.promise().run = run.get();
  owner.runs_.push_back(run);
  resume(run);
}

void Engine::schedule(SequenceRun& run, float seconds) {
  // The timer holds a weak reference, so a run that its owner has let go is not kept alive by its
  // wait; when the timer falls due, the lock fails and nothing is resumed.
  Timer t{seconds > 0 ? time_ + seconds : time_, timerOrder_++, stamp(), run.weak_from_this(), {}, {}};
  timers_.push(std::move(t));
}

void Engine::scheduleInvoke(const std::shared_ptr<InvokeRun>& inv, float seconds) {
  Timer t{seconds > 0 ? time_ + seconds : time_, timerOrder_++, stamp(), {}, inv, {}};
  timers_.push(std::move(t));
}

void Engine::resume(const std::shared_ptr<SequenceRun>& run) {
  // The running test stops a coroutine from being resumed from inside itself, which the language
  // does not allow.
  if (run->stopped || run->running) return;
  run->running = true;
  run->handle.resume();
  run->running = false;
  // A run may end by finishing or by being stopped during its own step. Either way it leaves the
  // owner's list only after control has come back from it.
  if (run->handle.done() || run->stopped) {
    run->stopped = true;
    std::erase(run->owner->runs_, run);
  }
}

// Fires the timers that are due: coroutine waits, invokes and delayed destroys. Each entry carries
// one of these three, and they are tried in that order.
void Engine::runTimers() {
  std::vector<Timer> later;
  while (!timers_.empty() && timers_.top().due <= time_ + kTimeEpsilon) {
    Timer t = timers_.top();
    timers_.pop();
    // A timer stamped with this frame is set aside until a later one. Without this, a coroutine
    // that waits zero seconds in a loop would be rescheduled as due and keep this loop from
    // ending.
    if (t.frame == frame_) { later.push_back(std::move(t)); continue; }
    if (auto run = t.run.lock()) {
      resume(run);
    } else if (auto inv = t.invoke.lock()) {
      // Checked when the timer fires, because cancelling does not take the entry out of the queue.
      if (inv->cancelled || !inv->owner->alive()) continue;
      callMethod(*inv->owner, inv->method, std::nullopt);
      if (inv->rate > 0 && !inv->cancelled) {
        // The next time counts from the due time, not from now, so the rhythm does not drift: due
        // at 1.0 with a rate of 0.5 gives 1.5, even if this frame ran at 1.02. Going through later
        // limits a repeat to one call per pass.
        Timer next{t.due + inv->rate, timerOrder_++, frame_, {}, inv, {}};
        later.push_back(std::move(next));
      } else {
        inv->cancelled = true;
        if (inv->owner->alive()) std::erase(inv->owner->invokes_, inv);
      }
    } else if (GameObject* obj = t.destroy.get()) {
      destroyNow(obj);
    }
  }
  for (auto& t : later) timers_.push(std::move(t));
}

// Finds a method by name. With an argument, the int form is tried first, then the form without
// one, which ignores the argument. Without an argument the order is reversed, and an int method
// gets 0.
bool Engine::callMethod(Component& c, const std::string& method, std::optional<int> arg) {
  const ClassInfo& info = *c.info_;
  if (arg) {
    if (auto it = info.intMethods.find(method); it != info.intMethods.end()) { it->second(c, *arg); return true; }
  }
  if (auto it = info.methods.find(method); it != info.methods.end()) { it->second(c); return true; }
  if (auto it = info.intMethods.find(method); it != info.intMethods.end()) { it->second(c, arg.value_or(0)); return true; }
  log::warn("no method \"" + method + "\" on " + info.name);
  return false;
}

// Sends mouse events to components. The object hit on button down is remembered, and drag and up
// go to it even when the pointer has moved off it.
void Engine::pointerEvents() {
  if (input_.mouseButtonDown(0)) {
    mouseTarget_ = nullptr;
    if (GameObject* cam = mainCamera()) {
      Vec2 p = input_.mousePosition();
      Ray ray = screenRay(*cam, p, input_.screenWidth(), input_.screenHeight());
      // The ray reaches 1000 units; when it hits nothing, mouseTarget_ stays null and the whole
      // press is ignored.
      if (auto hit = physics_->raycast(ray.origin, ray.direction, 1000)) mouseTarget_ = hit->object;
    }
    if (GameObject* t = mouseTarget_.get())
      for (auto& c : t->components_) if (c->started_ && c->enabled && c->alive()) c->onMouseDown();
  }
  GameObject* t = mouseTarget_.get();
  if (!t || !t->activeInHierarchy_) return;
  if (input_.mouseButton(0))
    for (auto& c : t->components_) if (c->started_ && c->enabled && c->alive()) c->onMouseDrag();
  if (input_.mouseButtonUp(0)) {
    for (auto& c : t->components_) if (c->started_ && c->enabled && c->alive()) c->onMouseUp();
    mouseTarget_ = nullptr;
  }
}

void Engine::endOfFrame() {
  std::vector<Ref<GameObject>> doomed;
  // Swapped out first, so an object queued by one of these onDestroy calls waits for the end of
  // the next frame.
  doomed.swap(deferredDestroys_);
  for (auto& r : doomed) destroyNow(r.get());
  // A background load asked for in frame 10 fails this test at the end of frame 10 and passes it
  // at the end of frame 11. A normal request already waiting keeps its place.
  if (backgroundLoad_ && backgroundFrame_ < frame_ && !pendingLoad_) pendingLoad_ = backgroundLoad_;
  // A replayed scene that loads another has run its course; the session's scene loads instead.
  if (pendingLoad_ && replay_ && replay_->begun()) endReplay(ReplayEnd::SceneLeft, *pendingLoad_, true);
  // Tested again because ending the replay above comes between the first test and the load.
  if (pendingLoad_) {
    int index = *pendingLoad_;
    pendingLoad_.reset();
    backgroundLoad_.reset();
    doLoad(index);
  }
  sweep();
  ++frame_;
}

// --- Buttons --------------------------------------------------------------------------------

bool Engine::press(GameObject* button, std::optional<int> arg) {
  if (!button || !button->ui || !button->activeInHierarchy_ || !button->ui->interactable) return false;
  UIElement& ui = *button->ui;
  if (!ui.onDown.empty()) {
    ui.held = true;
    return call(ui.onDown, button, arg);
  }
  if (ui.onClick.empty()) return false;
  return call(ui.onClick, button, arg);
}

// Needs only the held flag, so a button made non-interactable while down can still be released.
// Having no onUp counts as success.
bool Engine::release(GameObject* button) {
  if (!button || !button->ui || !button->ui->held) return false;
  button->ui->held = false;
  return button->ui->onUp.empty() || call(button->ui->onUp, button, std::nullopt);
}

bool Engine::pressGui(const std::string& label) {
  guiPressesNext_.push_back(label);
  return true;
}

void Engine::pressGuiAt(const std::string& label, const GuiRect& rect) { guiPressesAtNext_.push_back({label, rect}); }

bool Engine::guiPressed(const std::string& label) {
  auto it = std::find(guiPresses_.begin(), guiPresses_.end(), label);
  if (it == guiPresses_.end()) return false;
  // A press is used up by the first control that claims it, so two presses with the same label
  // need two claims.
  guiPresses_.erase(it);
  return true;
}

// Tries presses aimed at this exact rectangle first, which tells apart controls that share a
// label, then falls back to presses given by label alone.
bool Engine::guiPressed(const std::string& label, const GuiRect& rect) {
  auto at = std::find_if(guiPressesAt_.begin(), guiPressesAt_.end(),
                         [&](const auto& p) { return p.first == label && p.second == rect; });
  if (at != guiPressesAt_.end()) {
    guiPressesAt_.erase(at);
    return true;
  }
  return guiPressed(label);
}

void Engine::moveGuiSlider(const GuiRect& rect, float value) {
  for (auto& [r, v] : guiSliderMovesNext_)
    if (r == rect) { v = value; return; }  // the last position of a drag counts
  guiSliderMovesNext_.push_back({rect, value});
}

bool Engine::guiSliderMoved(const GuiRect& rect, float& value) {
  auto it = std::find_if(guiSliderMoves_.begin(), guiSliderMoves_.end(), [&](const auto& m) { return m.first == rect; });
  if (it == guiSliderMoves_.end()) return false;
  value = it->second;
  guiSliderMoves_.erase(it);
  return true;
}

// Clamps the value to the slider's range and stores it as a float, but onChange receives it
// rounded to an int: 2.6 is passed as 3.
void Engine::setSlider(GameObject* slider, float value) {
  if (!slider || !slider->ui) return;
  UIElement& ui = *slider->ui;
  ui.value = std::clamp(value, ui.minValue, ui.maxValue);
  if (!ui.onChange.empty()) call(ui.onChange, slider, int(std::lround(ui.value)));
}

// Carries out a button's configured call. An empty object name means the button's own object; a
// named target may be inactive, since findAny does not test that.
bool Engine::call(const UICall& c, GameObject* self, std::optional<int> arg) {
  GameObject* target = c.object.empty() ? self : findAny(c.object);
  if (!target) {
    log::warn("button target \"" + c.object + "\" is not in the scene");
    return false;
  }
  Component* comp = target->getByClass(c.component);
  if (!comp) {
    log::warn("object \"" + target->name + "\" has no " + c.component);
    return false;
  }
  // An argument given by the caller wins over the one configured on the button.
  if (!arg && c.hasArg) arg = c.arg;
  return callMethod(*comp, c.method, arg);
}

// --- Services -------------------------------------------------------------------------------

void Engine::setAudioDevice(std::unique_ptr<AudioDevice> d) {
  // Null selects the silent device, so audio_ stays usable without a check.
  audio_ = d ? std::move(d) : std::make_unique<NullAudio>();
  audio_->setMasterVolume(masterVolume_);
  // Sources already playing (the first scene starts before the device exists) go on on the new one.
  for (const auto& obj : objects_)
    for (const auto& s : obj->sounds) {
      if (!s->isPlaying() || s->clip.empty()) continue;
      s->voice = audio_->play(s->clip, s->volume, s->loop);
      // Matches activeChanged, which pauses music while its object is inactive; the new voice has
      // to be put in the same state.
      if (s->music && !obj->activeInHierarchy_) audio_->pause(s->voice, true);
    }
}

void Engine::setMasterVolume(float v) {
  masterVolume_ = std::clamp(v, 0.0f, 1.0f);
  audio_->setMasterVolume(masterVolume_);
}

// Returns a value from lo up to but not including hi: 3 and 6 give 3, 4 or 5. An empty or reversed
// range returns lo without drawing a number. The difference is taken in 64 bits, so a wide range
// does not overflow int.
int Engine::randomInt(int lo, int hi) {
  if (hi <= lo) return lo;
  return lo + int(rng_() % uint64_t(int64_t(hi) - lo));
}

float Engine::randomFloat(float lo, float hi) {
  // Dividing by 2^24 - 1 makes u exactly 1 for a shifted draw of 16777215, so the upper end is
  // included here, unlike in randomInt.
  float u = float(rng_() >> 40) / float((1u << 24) - 1);
  return lo + (hi - lo) * u;
}

uint64_t Engine::nowTicks() const {
  // One second is 1e7 ticks. The unscaled clock is used, so the date goes on while the game is
  // paused by its time scale, and equal frame lengths give equal advances.
  return uint64_t(int64_t(startTicks_) + int64_t(unscaledTime_ * 1e7) + clockOffset_);
}

void Engine::recordSound(const AudioSource& s, const std::string& clip, bool oneShot) {
  sounds_.add({frame_, s.owner ? s.owner->name : "", clip, oneShot});
}

void Engine::recordAnimation(const GameObject* obj, const std::string& state) {
  animations_.add({frame_, obj ? obj->name : "", state});
}

void Engine::recordParticles(const GameObject* obj) { particles_.add({frame_, obj ? obj->name : ""}); }

// Phase 0 is enter, 1 is stay and other values are exit. The loop goes by index because a handler
// may add components, and each component's state is tested just before its call, so one disabled
// by an earlier handler is passed over.
void Engine::dispatchTrigger(GameObject& self, GameObject& other, int phase) {
  for (size_t i = 0; i < self.components_.size(); ++i) {
    Component* c = self.components_[i].get();
    if (!c->alive() || !c->enabled || !c->started_) continue;
    if (phase == 0) c->onTriggerEnter(other);
    else if (phase == 1) c->onTriggerStay(other);
    else c->onTriggerExit(other);
  }
}

void Engine::dispatchCollision(GameObject& self, const Collision& col, int phase) {
  for (size_t i = 0; i < self.components_.size(); ++i) {
    Component* c = self.components_[i].get();
    if (!c->alive() || !c->enabled || !c->started_) continue;
    if (phase == 0) c->onCollisionEnter(col);
    else if (phase == 1) c->onCollisionStay(col);
    else c->onCollisionExit(col);
  }
}

}  // namespace arcade
