// The engine: objects, the frame and the services it owns. Scene loads, scene building, timers,
// contact calls and button calls have their own files.
#include "platform/engine/engine.h"
#include "platform/engine/frame_step.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/base/log.h"
#include "platform/objects/registry.h"

namespace arcade {

namespace {
std::vector<Engine*> g_live;  // engines alive, newest last; the newest is current
// The catch-up limit: one frame runs at most this much scaled time of physics steps. A longer
// frame (a stall, a tiny --fps) drops the rest instead of stepping for ever.
constexpr double kMaxCatchUpSeconds = 1.0 / 3;
}  // namespace

// The engine makes itself current first, so code reached while the services are built finds it.
// Settings load before the volumes, key bindings and store policy, which are all read from them.
Engine::Engine(EngineOptions options) : options_(std::move(options)), rng_(options_.seed) {
  g_live.push_back(this);
  setCurrent(this);
  prefs_ = std::make_unique<Prefs>();
  if (!options_.settingsPath.empty()) settings_.load(options_.settingsPath);
  // Stored as a percentage and used as a factor: 50 gives 0.5, and an out-of-range 250 is held to
  // 100 and gives 1.0.
  musicVolume_ = std::clamp(settings_.getInt("volume.music", 100), 0, 100) / 100.0f;
  effectsVolume_ = std::clamp(settings_.getInt("volume.effects", 100), 0, 100) / 100.0f;
  readBindings();
  if (!options_.prefsPath.empty()) {
    // A refused store (another game or program holds it, or it cannot be written and the settings
    // say not to play on it) is the runner's to report, in one line.
    auto warn = [this](const std::string& w) { if (w != prefs_->refusal()) log::warn(w); };
    const auto unwritable = settings_.get("prefs.read_only", "play") == "refuse" ? Prefs::Unwritable::Refuse
                                                                                  : Prefs::Unwritable::ReadOnly;
    if (!prefs_->open(options_.prefsPath, warn, unwritable) && !prefs_->refused() && !prefs_->readOnly())
      log::warn("preferences stay in memory: cannot open " + options_.prefsPath);
  }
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
  // epochDays is 719162, which makes 621355968000000000 ticks and fits in 64 bits. tm_gmtoff is in
  // seconds east of UTC, so an offset of 3600 adds 36000000000 ticks and turns UTC into local
  // time.
  startTicks_ = uint64_t(epochDays * 864000000000LL + sinceEpoch + int64_t(local.tm_gmtoff) * 10000000);
}

Engine::~Engine() {
  // The objects' onDestroy calls run against this engine, even when another one is current.
  Engine* outer = current_;
  setCurrent(this);
  if (replay_) endReplay(ReplayEnd::Stopped, -1, false);  // the session's own store is the one to close
  // onDestroy may create objects; walk a copy of the roots.
  std::vector<Ref<GameObject>> roots;
  // Only roots are gathered, because destroyNow() takes the children with them. An onDestroy()
  // call may destroy another root in the list; destroyNow() accepts null and already destroyed
  // objects.
  for (auto& obj : objects_)
    if (!obj->parent_) roots.push_back(obj.get());
  for (auto& r : roots) destroyNow(r.get());
  // These lists hold raw pointers to objects that objects_ owns, so they are emptied before the
  // objects are freed.
  animated_.clear();
  withUi_.clear();
  withCamera_.clear();
  objects_.clear();
  if (prefs_) prefs_->close();
  std::erase(g_live, this);
  // Destroying an engine that was not current leaves the current one in place. If this one was
  // current, the newest engine still alive takes over, or none.
  setCurrent(outer != this ? outer : g_live.empty() ? nullptr : g_live.back());
}

// current_ and runningStep have to change together, since the step is read through the pointer
// without asking the engine. With no engine it points at noStep, so it is not left on a dead
// engine's member.
void Engine::setCurrent(Engine* e) {
  current_ = e;
  detail::runningStep = e ? &e->step_ : &detail::noStep;
}

void Engine::readBindings() {
  // One entry is pushed per action, in action order, even when the setting is empty or unreadable.
  // Key::Count fills such a place, so that later keys stay lined up with their actions.
  std::vector<Key> keys;
  for (int i = 0; i < bindings_.count(); ++i) {
    const std::string setting = std::string("keys.") + bindings_.action(i).name, text = settings_.get(setting);
    const std::optional<Key> key = keyFromName(text);
    if (!text.empty() && !key) log::warn("settings: " + setting + " = " + text + " is no key; it keeps its default");
    keys.push_back(key.value_or(Key::Count));
  }
  for (const std::string& name : bindings_.assign(std::move(keys)))
    log::warn("settings: keys." + name + " is a key another action or the game holds; it keeps its default");
}

// --- Objects --------------------------------------------------------------------------------

GameObject* Engine::find(const std::string& name) const {
  // No test for destroyed_ is needed here: destroyNow() clears activeInHierarchy_ too. The first
  // match in list order wins when names repeat.
  for (auto& obj : objects_)
    if (obj->activeInHierarchy_ && obj->name == name) return obj.get();
  return nullptr;
}

GameObject* Engine::findAny(const std::string& name) const {
  // Destroyed objects stay in objects_ until sweep(), so a search that accepts hidden objects must
  // leave them out itself.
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

GameObject* Engine::mainCamera() const {
  // An active camera named "Main Camera" is preferred, then the first active one in the list. The
  // camera test is needed because withCamera_ also holds objects that may be given a camera later.
  for (GameObject* obj : withCamera_)
    if (obj->activeInHierarchy_ && obj->camera && obj->name == "Main Camera") return obj;
  for (GameObject* obj : withCamera_)
    if (obj->activeInHierarchy_ && obj->camera) return obj;
  return nullptr;
}

void Engine::awaken(GameObject& obj) {
  if (obj.awoken_) return;
  // Marked before any call goes out, so an awake() that leads back here does not awaken the object
  // twice.
  obj.awoken_ = true;
  if (obj.collider || obj.body) physics_->added(obj);
  // Components first: a single-instance component may remove its own copy, which then plays nothing.
  for (size_t i = 0; i < obj.components_.size(); ++i) {
    // The loop goes by index and reads the size again each time, because awake() may add
    // components and move the vector's storage. The awoken_ mark passes over those that attached()
    // has already awakened.
    Component* c = obj.components_[i].get();
    if (!c->awoken_ && c->alive()) {
      c->awoken_ = true;
      c->awake();
      if (c->enabled && c->alive() && obj.activeInHierarchy_) c->onEnable();
    }
    if (obj.destroyed_) return;
  }
  if (obj.animator && !obj.animator->defaultState.empty()) obj.animator->play(obj.animator->defaultState);
  for (auto& s : obj.sounds)
    if (s->playOnAwake) s->play();
  if (obj.particles && obj.particles->playOnAwake) obj.particles->play();
}

void Engine::activeChanged(GameObject& obj, bool nowActive) {
  // A first activation goes wholly through awaken(), which makes the onEnable() calls itself;
  // going on from here would make them twice.
  if (nowActive && !obj.awoken_) {
    awaken(obj);
    return;
  }
  if (obj.collider || obj.body) dispatchContacts(physics_->activeChanged(obj));
  for (size_t i = 0; i < obj.components_.size(); ++i) {
    Component* c = obj.components_[i].get();
    if (!c->alive() || !c->awoken_ || !c->enabled) continue;
    if (nowActive) c->onEnable();
    else c->onDisable();
  }
  // Music pauses with its object and resumes from there, while other sounds that are already
  // playing are left to run on.
  for (auto& s : obj.sounds)
    if (s->music && s->voice >= 0) audio_->pause(s->voice, !nowActive);
  if (!nowActive && obj.ui) obj.ui->held = false;
}

void Engine::attached(GameObject& obj, Component& c) {
  // Enlisting comes first, so the component is waiting for start() whether or not it awakens now.
  // On an object not yet awoken, awake() is left to awaken().
  enlist(&c);
  if (obj.awoken_ && obj.activeInHierarchy_ && !c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
}

void Engine::bodyAdded(GameObject& obj) {
  // The object is taken out and added again so that the physics world registers it with its new
  // body. Contacts ended by the removal are reported before it returns.
  dispatchContacts(physics_->removed(obj));
  physics_->added(obj);
}

void Engine::destroyNow(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  // Children go first, and from a copy: each destroyed child erases itself from this object's
  // children_, which would upset a loop over the list itself.
  std::vector<GameObject*> kids = obj->children_;
  for (GameObject* k : kids) destroyNow(k);
  // Kept because the flag is cleared before the components are told. A component on a hidden
  // object gets onDestroy() without another onDisable().
  const bool wasActive = obj->activeInHierarchy_;
  // Marked before any callback runs, so one that destroys this object again returns at the top.
  // The memory stays until sweep(), which keeps raw pointers in running loops valid.
  obj->destroyed_ = true;
  obj->activeInHierarchy_ = false;
  dispatchContacts(physics_->removed(*obj));
  for (auto& c : obj->components_) {
    if (!c->alive()) continue;
    if (c->awoken_ && c->enabled && wasActive) c->onDisable();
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

void Engine::destroyAtEndOfFrame(GameObject* obj) {
  // Queuing an object twice, or destroying it directly before the frame ends, does no harm, as
  // destroyNow() ignores the second attempt.
  if (obj) deferredDestroys_.push_back(obj);
}

void Engine::destroyComponent(Component* c) {
  if (!c || !c->alive()) return;
  // The same closing order as in destroyNow(). The component stays in its object's list, dead,
  // until sweep(), so a pass now walking that list is not disturbed.
  if (c->awoken_ && c->enabled && c->object_->activeInHierarchy_) c->onDisable();
  if (c->awoken_) c->onDestroy();
  c->stopAllCoroutines();
  c->cancelInvoke();
  c->endLife();
  sweepNeeded_ = true;
}

void Engine::sweep() {
  if (!sweepNeeded_) return;
  sweepNeeded_ = false;
  auto dead = [](Component* c) { return !c->alive(); };
  // The order matters: alive() is asked through raw pointers, so these lists are cleaned before
  // the components are freed. In the same way the object lists below are cleaned before objects_
  // lets its objects go.
  for (auto* list : {&components_, &pendingStart_, &fixedUpdaters_, &updaters_, &lateUpdaters_, &guiUsers_})
    std::erase_if(*list, dead);
  for (auto& obj : objects_)
    if (!obj->destroyed_)
      std::erase_if(obj->components_, [](const std::unique_ptr<Component>& c) { return !c->alive(); });
  for (auto* list : {&animated_, &withUi_, &withCamera_})
    std::erase_if(*list, [](const GameObject* o) { return o->destroyed_; });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

// --- The frame ------------------------------------------------------------------------------

void Engine::enlist(Component* c) {
  components_.push_back(c);
  pendingStart_.push_back(c);
  // ClassInfo tells which per-frame calls the class overrides, so each phase walks just the
  // components that have something to do in it.
  const ClassInfo& info = *c->info_;
  if (info.fixedUpdate) fixedUpdaters_.push_back(c);
  if (info.update) updaters_.push_back(c);
  if (info.lateUpdate) lateUpdaters_.push_back(c);
  if (info.onGUI) guiUsers_.push_back(c);
}

// Goes by index because a call may enlist components and move the list's storage. The state is
// tested right before each call, so a component disabled or destroyed earlier in the pass is
// skipped. Nothing may erase from the list meanwhile; sweep() waits for the end of the frame.
template <class F>
void Engine::each(std::vector<Component*>& list, F&& f) {
  // Components created during the phase wait for the next frame.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->started_ && c->enabled && c->alive() && c->object_->activeInHierarchy_) f(*c);
  }
}

void Engine::frame(double unscaledSeconds) {
  // The replay is asked before the frame changes any state. If it answers false it ends for the
  // reason left in why, and the rest of the frame still runs.
  if (ReplayEnd why{}; replay_ && !replay_->beforeFrame(*this, unscaledSeconds, why)) endReplay(why, -1, true);
  log::setFrame(frame_);
  inFrame_ = true;
  unscaledDelta_ = float(unscaledSeconds);
  // With a time scale of 0 this is 0 and no physics time accumulates, but update() is still called
  // and unscaled time goes on.
  delta_ = float(unscaledSeconds * timeScale_);
  step_ = delta_;
  time_ += unscaledSeconds * timeScale_;
  unscaledTime_ += unscaledSeconds;

  input_.beginFrame();
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    // Swapped out under the lock and run after it is released. An action may therefore call post()
    // without locking the mutex twice; what it posts waits for the next frame.
    actions.swap(posted_);
  }
  actions.insert(actions.end(), std::make_move_iterator(frameActions_.begin()), std::make_move_iterator(frameActions_.end()));
  // Emptied before the actions run, so one that calls atFrameStart() queues for the next frame
  // instead of this one.
  frameActions_.clear();
  for (auto& a : actions) a();
  ads_.frame(unscaledTime_);

  // Components that became active since the last frame start before the physics steps, so no
  // fixedUpdate or contact reaches a component that has not started; the pass after the steps
  // starts those the contacts activated.
  startPending();
  fixedAccumulator_ += unscaledSeconds * timeScale_;
  // With a step of 0.02, a third of a second is 16.67 steps, rounded up to 17. A stall of one
  // second then runs 17 steps and drops the rest. The lower bound of 1 lets physics advance even
  // with a very long step.
  const int maxSteps = std::max(1, int(std::ceil(kMaxCatchUpSeconds / fixedStep_ - kTimeEpsilon)));
  // What is left over carries to the next frame. At 60 frames a second and a step of 0.02, the
  // first frame gathers 0.0167 and runs none; the second reaches 0.0333, runs one and keeps
  // 0.0133. The epsilon lets a sum that rounding left just short of a step count as one.
  for (int steps = 0; fixedAccumulator_ + kTimeEpsilon >= fixedStep_; ++steps) {
    if (steps == maxSteps) {
      fixedAccumulator_ = 0;
      break;
    }
    fixedAccumulator_ -= fixedStep_;
    inFixed_ = true;
    // deltaTime() answers the fixed step in fixedUpdate() and in the contact calls of this step,
    // and the frame's own delta again afterwards.
    step_ = fixedStep_;
    each(fixedUpdaters_, [](Component& c) { c.fixedUpdate(); });
    dispatchContacts(physics_->step(fixedStep_));
    inFixed_ = false;
    step_ = delta_;
  }

  startPending();
  pointerEvents();
  each(updaters_, [](Component& c) { c.update(); });

  // Animation follows update() because applyPose() adds the change of pose to wherever the
  // components have just put the object.
  for (size_t i = 0; i < animated_.size(); ++i)
    if (GameObject* obj = animated_[i]; !obj->destroyed_ && obj->animator && obj->activeInHierarchy_) animate(*obj);
  runTimers();
  each(lateUpdaters_, [](Component& c) { c.lateUpdate(); });

  gui_.clear();
  // Input queued so far becomes readable for this frame's onGUI() calls. The clear drops what the
  // previous pass left unconsumed, so a press lasts for one pass, and one queued during onGUI()
  // waits for the next.
  guiPresses_.swap(guiPressesNext_);
  guiPressesNext_.clear();
  guiPressesAt_.swap(guiPressesAtNext_);
  guiPressesAtNext_.clear();
  guiSliderMoves_.swap(guiSliderMovesNext_);
  guiSliderMovesNext_.clear();
  each(guiUsers_, [](Component& c) { c.onGUI(); });

  // Comes before the flush, so that preferences changed by onDestroy() calls or by a scene load
  // are saved with this frame.
  endOfFrame();
  // The frame's changes are saved once, together; a save the store refused while another program
  // held it is tried again here.
  prefs_->flush();
  inFrame_ = false;
}

void Engine::startPending() {
  startingPending_ = true;
  // The size is read again each time, so components that a start() creates on active objects start
  // in this same pass. Finished places are set to null and erased after the loop, which keeps the
  // indices steady. Disabled or hidden components stay listed for a later pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c->alive() || c->started_) { pendingStart_[i] = nullptr; continue; }
    if (!c->enabled || !c->object_->activeInHierarchy_) continue;
    pendingStart_[i] = nullptr;
    c->started_ = true;
    c->start();
  }
  std::erase(pendingStart_, nullptr);
  startingPending_ = false;
}

void Engine::runFrames(int n, double fps) {
  for (int i = 0; i < n && !quit_; ++i) frame(1.0 / fps);
}

void Engine::atFrameStart(std::function<void()> action) { frameActions_.push_back(std::move(action)); }

void Engine::post(std::function<void()> action) {
  std::lock_guard<std::mutex> lock(postedMutex_);
  posted_.push_back(std::move(action));
}

namespace {

// Moves `obj` from the pose `was` (applied last frame) to `now`, on top of where components put it.
void applyPose(GameObject& obj, Vec3& localPos, Quat& localRot, Vec3& localScale, const AnimKey& now,
               const AnimKey& was) {
  // Only the difference is applied, which keeps movement made by components. If the object stands
  // at 5 and the offset goes from 1 to 3, it moves to 7.
  localPos += now.offset - was.offset;
  // The old pose's rotation is undone on the right before the new one is applied. Skipping an
  // unchanged rotation keeps rounding errors from building up frame after frame.
  if (now.rotation != was.rotation)
    localRot = (localRot * Quat::euler(was.rotation).inverse() * Quat::euler(now.rotation)).normalized();
  auto div = [](float x, float y) { return y != 0 ? x / y : x; };
  // The old factor is divided out and the new one multiplied in: a scale of 6 with factors going
  // from 2 to 3 becomes 9.
  if (now.scale != was.scale)
    localScale = {div(localScale.x, was.scale.x) * now.scale.x, div(localScale.y, was.scale.y) * now.scale.y,
                  div(localScale.z, was.scale.z) * now.scale.z};
  if (obj.render) obj.render->tint = now.tint;
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A state's own tint colours the object's whole drawn model: every shape beneath it.
void tintTree(GameObject& obj, Color tint) {
  for (GameObject* c : obj.children()) {
    if (c->render) c->render->tint = tint;
    tintTree(*c, tint);
  }
}

bool posed(const AnimKey& now, const AnimKey& was) {
  // Tint is left out on purpose: a change of colour does not move anything, so it need not lead to
  // moved().
  return now.offset != was.offset || now.rotation != was.rotation || now.scale != was.scale;
}

// A child by name (direct children first, then deeper) or by a path of names ("Model/ArmL").
GameObject* findTarget(const GameObject& root, const std::string& target) {
  const GameObject* at = &root;
  size_t from = 0;
  while (at) {
    // For "Model/ArmL" the first pass looks up "Model" and sets from to 6; the second finds no
    // further slash and returns the child "ArmL" beneath it. A missing name on the way gives null.
    size_t slash = target.find('/', from);
    GameObject* next = at->findChild(target.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    if (slash == std::string::npos) return next;
    at = next;
    from = slash + 1;
  }
  return nullptr;
}

}  // namespace

void Engine::animate(GameObject& obj) {
  Animator& a = *obj.animator;
  // A disabled animator keeps its applied pose on record, so when enabled again it goes on from
  // that pose without a jump.
  if (!a.enabled) return;
  a.advance(delta_ * a.speed);
  AnimKey now = a.sample(), was = a.applied;
  applyPose(obj, obj.localPos_, obj.localRot_, obj.localScale_, now, was);
  if (posed(now, was)) obj.moved();
  // Done before the tracks below, which then give their own children a tint of their own over this
  // one.
  if (now.tint != was.tint) tintTree(obj, now.tint);
  a.applied = now;
  for (Animator::Bound& b : a.bound) {
    // The search is made once and its outcome kept, even when nothing was found, so the tree is
    // not searched by name in each frame.
    if (!b.looked) {
      b.object = findTarget(obj, b.target);
      b.looked = true;
    }
    GameObject* child = b.object.get();
    if (!child || child->destroyed_) continue;
    AnimKey pose = a.sampleTrack(b.target);
    applyPose(*child, child->localPos_, child->localRot_, child->localScale_, pose, b.applied);
    // Replaces the plain track tint that applyPose() has just set with its product with the
    // state's tint: 0.5 and 0.8 give 0.4.
    if (child->render) child->render->tint = times(pose.tint, now.tint);
    if (posed(pose, b.applied)) child->moved();
    b.applied = pose;
  }
}

void Engine::pointerEvents() {
  if (input_.mouseButtonDown(0)) {
    // The target is chosen at the press alone and kept until release, so drag and release calls
    // reach the same object after the pointer has left it. A press that hits nothing clears the
    // target.
    mouseTarget_ = nullptr;
    if (GameObject* cam = mainCamera()) {
      Vec2 p = input_.mousePosition();
      Ray ray = screenRay(*cam, p, input_.screenWidth(), input_.screenHeight());
      if (auto hit = physics_->raycast(ray.origin, ray.direction, 1000)) mouseTarget_ = hit->object;
    }
    if (GameObject* t = mouseTarget_.get())
      for (auto& c : t->components_) if (c->started_ && c->enabled && c->alive()) c->onMouseDown();
  }
  // Read again because an onMouseDown() call may have destroyed or hidden the object.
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
  // Swapped out first: an onDestroy() call that defers another destroy adds to the fresh list,
  // which is handled at the end of the next frame.
  doomed.swap(deferredDestroys_);
  for (auto& r : doomed) destroyNow(r.get());
  // A background load with backgroundFrame_ 10 is passed over at the end of frame 10 and taken at
  // the end of frame 11. A plain request already pending goes ahead of it.
  if (backgroundLoad_ && backgroundFrame_ < frame_ && !pendingLoad_) pendingLoad_ = backgroundLoad_;
  // A replayed scene that loads another has run its course; the session's scene loads instead.
  if (pendingLoad_ && replay_ && replay_->begun()) endReplay(ReplayEnd::SceneLeft, *pendingLoad_, true);
  if (pendingLoad_) {
    int index = *pendingLoad_;
    // Both requests are cleared before the load, so that a request made while the new scene is
    // being set up survives for the next frame.
    pendingLoad_.reset();
    backgroundLoad_.reset();
    doLoad(index);
  }
  // No pass over the component lists is running at this point, so dead entries can be erased,
  // including those a scene load has just left.
  sweep();
  ++frame_;
  journal_.setFrame(frame_);
}

// --- Services -------------------------------------------------------------------------------

void Engine::setAudioDevice(std::unique_ptr<AudioDevice> d) {
  // A null device becomes a NullAudio, so audio_ can be used elsewhere without a test.
  audio_ = d ? std::move(d) : std::make_unique<NullAudio>();
  audio_->setMasterVolume(masterVolume_);
  // Sources already playing (the first scene starts before the device exists) go on on the new one.
  for (const auto& obj : objects_)
    for (const auto& s : obj->sounds) {
      if (!s->isPlaying() || s->clip.empty()) continue;
      // The old voice number belonged to the replaced device, so it gives way to the one the new
      // device returns.
      s->voice = audio_->play(s->clip, s->volume * channelVolume(s->music), s->loop);
      if (s->music && !obj->activeInHierarchy_) audio_->pause(s->voice, true);
    }
}

void Engine::setMasterVolume(float v) {
  masterVolume_ = std::clamp(v, 0.0f, 1.0f);
  audio_->setMasterVolume(masterVolume_);
}

void Engine::setChannelVolume(bool music, float v) {
  (music ? musicVolume_ : effectsVolume_) = std::clamp(v, 0.0f, 1.0f);
  // Voices already sounding are changed too. A source at 0.8 on a channel at 0.5 is set to 0.4;
  // the master volume is applied separately by the device.
  for (const auto& obj : objects_)
    for (const auto& s : obj->sounds)
      if (s->music == music && s->voice >= 0) audio_->setVolume(s->voice, s->volume * channelVolume(music));
}

int Engine::randomInt(int lo, int hi) {
  // An empty or reversed range gives lo without drawing a number, so the random sequence does not
  // advance. Otherwise hi is left out: for 3 and 7 the remainder is 0 to 3 and the result 3 to 6.
  if (hi <= lo) return lo;
  return lo + int(rng_() % uint64_t(int64_t(hi) - lo));
}

float Engine::randomFloat(float lo, float hi) {
  // The shift keeps the top 24 bits, which a float holds exactly. Dividing by the largest such
  // value makes u run from 0 to 1 with both ends included, so hi itself can come up.
  float u = float(rng_() >> 40) / float((1u << 24) - 1);
  return lo + (hi - lo) * u;
}

uint64_t Engine::nowTicks() const {
  // The clock follows unscaled time, so it goes on while the game is paused: 2.5 seconds of frames
  // add 25000000 ticks. The sum is signed because the offset may be negative.
  return uint64_t(int64_t(startTicks_) + int64_t(unscaledTime_ * 1e7) + clockOffset_);
}

}  // namespace arcade
