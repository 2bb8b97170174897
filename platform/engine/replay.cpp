// Replays inside a session: the session put aside, the recording played, the session put back.
#include "platform/engine/replay.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/base/log.h"

namespace arcade {

namespace {
// A class-wide field's value as the text its set() reads back unchanged.
std::string fieldText(const FieldValue& v) {
  return std::visit([](auto&& x) -> std::string {
    using V = std::decay_t<decltype(x)>;
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // float, whatever the locale: 0.1f becomes "0.1".
    auto num = [](float f) {
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof buf, f);
      return std::string(buf, r.ptr);
    };
    if constexpr (std::is_same_v<V, int>) return std::to_string(x);
    else if constexpr (std::is_same_v<V, float>) return num(x);
    else if constexpr (std::is_same_v<V, bool>) return x ? "true" : "false";
    else if constexpr (std::is_same_v<V, std::string>) return x;
    else if constexpr (std::is_same_v<V, Vec3>) return num(x.x) + "," + num(x.y) + "," + num(x.z);
    else return "";
  }, v);
}

constexpr float kRunFixedStep = 0.02f;  // the physics step a run starts with

bool isPress(const InputEvent& e) {
  return e.kind == InputEvent::KeyDown || e.kind == InputEvent::MouseDown || e.kind == InputEvent::TouchDown;
}
}  // namespace

const char* replayEndName(ReplayEnd e) {
  switch (e) {
    case ReplayEnd::None: return "none";
    case ReplayEnd::Finished: return "finished";
    case ReplayEnd::TimeUp: return "time up";
    case ReplayEnd::SceneLeft: return "scene left";
    case ReplayEnd::Interrupted: return "interrupted";
    case ReplayEnd::Stopped: return "stopped";
  }
  return "?";
}

// Checks what it can before the session is touched, since begin() is what puts the session aside,
// at the first frame played. The scene itself is only looked up in the build list here; one that
// fails to parse ends the replay as Stopped.
std::unique_ptr<SessionReplay> SessionReplay::make(Engine& e, const ReplayRequest& r, std::string& error) {
  if (e.buildIndexOf(r.scene) < 0) {
    error = "scene \"" + r.scene + "\" is not in the build list";
    return nullptr;
  }
  if (r.fps <= 0 || r.maxFrames <= 0) {
    error = "a replay needs a frame rate and a length above 0";
    return nullptr;
  }
  std::string path = e.options().sceneDir + "/" + r.recording;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the recording " + r.recording;
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto script = parseInputScript(text.str(), r.recording, nullptr, error);
  if (!script) return nullptr;
  // Parsing the overlay now reports a bad file to the caller and leaves the asset cached for
  // begin().
  if (!r.overlay.empty() && !e.asset(r.overlay, &error)) return nullptr;
  std::unique_ptr<SessionReplay> s(new SessionReplay());
  s->request_ = r;
  s->script_ = std::move(*script);
  s->sceneIndex_ = e.buildIndexOf(r.scene);
  return s;
}

SessionReplay::~SessionReplay() = default;

// Every object of the scene goes at once (its onDestroy still sees the store it lived with).
void SessionReplay::dropObjects(Engine& e) {
  // The roots are gathered first, so the walk over objects_ is finished before any onDestroy can
  // change that list. Unlike a scene load, this also takes the objects marked surviveLoads.
  std::vector<Ref<GameObject>> roots;
  for (auto& obj : e.objects_)
    if (!obj->parent()) roots.push_back(obj.get());
  for (auto& root : roots) e.destroyNow(root.get());
}

// No key stays held and no scripted press or call carries over from one side to the other.
void SessionReplay::clearFrame(Engine& e) {
  // The screen size belongs to the window, not to either side, so it is carried over to the fresh
  // Input.
  const int w = e.input_.screenWidth(), h = e.input_.screenHeight();
  e.input_ = Input{};
  e.input_.setScreen(w, h);
  e.frameActions_.clear();
}

bool SessionReplay::begin(Engine& e) {
  // Saved before dropObjects(), so what an onDestroy writes to a field does not reach the restored
  // session. Reference fields are left out because the objects they could name are about to go.
  for (auto& [name, g] : registry::globals())
    if (g.type != "ref") sessionFields_[name] = fieldText(g.get());
  // Nothing from the session survives into the replay: a run of its own starts with no objects.
  dropObjects(e);
  sessionPrefs_ = std::move(e.prefs_);
  e.prefs_ = std::make_unique<Prefs>();
  registry::resetGlobals();
  sessionTimeScale_ = e.timeScale_;
  sessionFixedStep_ = e.fixedStep_;
  sessionBindings_ = e.bindings_;
  e.bindings_.restoreDefaults();
  e.timeScale_ = 1;
  e.fixedStep_ = kRunFixedStep;
  e.fixedAccumulator_ = 0;
  e.rng_.seed(request_.seed);
  clearFrame(e);
  // Drops the loads asked for earlier, including by an onDestroy above, which would otherwise end
  // up replacing the replayed scene.
  e.pendingLoad_.reset();
  e.backgroundLoad_.reset();
  // Set before the load, so that when the load fails finish() still puts the session back.
  begun_ = true;
  if (!e.loadNow(sceneIndex_)) return false;
  if (!request_.overlay.empty())
    if (const SceneAsset* a = e.asset(request_.overlay))
      for (const ObjectTemplate& t : a->objects) e.instantiate(t, t.position, Quat::euler(t.rotation));
  return true;
}

// Player input is looked at first: a press before the first frame ends the replay with begin() not
// yet run and the session intact. The pending events are taken out before applyScript() pushes the
// recorded ones, so this call does not mistake those for the player's.
bool SessionReplay::beforeFrame(Engine& e, double& seconds, ReplayEnd& end) {
  for (const InputEvent& ev : e.input_.takePending()) {
    // The loop goes on after a press, so the key events behind it are kept for finish() as well.
    if (isPress(ev)) end = ReplayEnd::Interrupted;
    if (ev.kind == InputEvent::KeyDown || ev.kind == InputEvent::KeyUp) heldKeys_.push_back(ev);
  }
  if (end == ReplayEnd::Interrupted) return false;
  if (!begun_ && !begin(e)) {
    log::warn("replay of " + request_.recording + ": the scene " + request_.scene + " cannot start");
    end = ReplayEnd::Stopped;
    return false;
  }
  // Tested one call after the quit was applied, so its frame is counted: a quit at frame 10 gives
  // 11 frames, 0 to 10. With maxFrames at 3600 the last frame played is 3599. A quit on that last
  // frame still counts as Finished.
  if (quit_ || frame_ >= request_.maxFrames) {
    end = quit_ ? ReplayEnd::Finished : ReplayEnd::TimeUp;
    return false;
  }
  if (!applyScript(e, script_, frame_, cursor_)) quit_ = true;  // the "quit" frame still runs, as in a run
  ++frame_;
  seconds = 1.0 / request_.fps;
  return true;
}

// Restores in the reverse sense of begin(): the replay's objects go while its own store is in
// place, then the store, fields and settings return, and the next scene is loaded last so that it
// wakes to the session's values.
ReplayResult SessionReplay::finish(Engine& e, ReplayEnd end, int nextScene, bool load) {
  ReplayResult r;
  r.scene = request_.scene;
  r.end = end;
  r.frames = frame_;
  r.nextScene = nextScene;
  r.endedAtFrame = e.frame_;
  // Read before the objects go and the fields are reset, since both can change the values.
  for (auto& [name, g] : registry::globals()) r.fields[name] = g.get();
  if (begun_) {
    dropObjects(e);
    e.prefs_ = std::move(sessionPrefs_);
    // The reset gives the reference fields, which have no saved text, their starting value; the
    // others are then set from their text.
    registry::resetGlobals();
    for (auto& [name, text] : sessionFields_)
      if (GlobalField* g = registry::findGlobal(name)) g->set(text);
    e.timeScale_ = sessionTimeScale_;
    e.fixedStep_ = sessionFixedStep_;
    e.bindings_ = sessionBindings_;
    clearFrame(e);
    e.backgroundLoad_.reset();
    e.pendingLoad_.reset();
    if (load) {
      // Inside a frame the load is left pending, so the return scene is not built in the middle of
      // the frame's phases. It is set after the clearing above, which would wipe it.
      if (e.inFrame_) e.pendingLoad_ = request_.returnScene;
      else e.loadNow(request_.returnScene);
    }
  }
  // Must follow clearFrame(), which replaces the Input. It also runs when the replay never began,
  // because beforeFrame() had already taken these events out.
  for (const InputEvent& ev : heldKeys_) e.input_.push(ev);
  return r;
}

bool Engine::startReplay(const ReplayRequest& request, std::string* error) {
  std::string why;
  if (replay_) why = "a replay is already running";
  else replay_ = SessionReplay::make(*this, request, why);
  if (!replay_) {
    log::warn("replay: " + why);
    if (error) *error = why;
    return false;
  }
  return true;
}

void Engine::stopReplay() {
  if (replay_) endReplay(ReplayEnd::Stopped, -1, true);
}

void Engine::endReplay(ReplayEnd why, int nextScene, bool load) {
  // Moved out first, so replay_ is null while finish() runs: a stopReplay() called from an
  // onDestroy then does nothing, and the replay object lives until this returns.
  std::unique_ptr<SessionReplay> r = std::move(replay_);
  lastReplay_ = r->finish(*this, why, nextScene, load);
}

// The events must be sorted by frame, since the cursor only moves forward and the loop stops at
// the first later one.
bool applyScript(Engine& e, const InputScript& script, int frame, size_t& cursor) {
  bool keepGoing = true;
  while (cursor < script.events.size() && script.events[cursor].frame <= frame) {
    const ScriptEvent& ev = script.events[cursor++];
    // An event whose frame has passed is consumed without being applied.
    if (ev.frame < frame) continue;
    std::string where = "input line " + std::to_string(ev.line) + ": ";
    switch (ev.kind) {
      case ScriptEvent::Input: e.input().push(ev.input); break;
      case ScriptEvent::Ad:
        e.ads().queueResult(ev.text == "finished" ? ShowResult::Finished : ev.text == "skipped" ? ShowResult::Skipped : ShowResult::Failed);
        break;
      // The loop carries on, so events after the quit on the same frame still apply.
      case ScriptEvent::Quit: keepGoing = false; break;
      case ScriptEvent::Press:
      case ScriptEvent::Release:
      case ScriptEvent::Type:
      case ScriptEvent::Set:
      case ScriptEvent::Call:
        // Put off until the frame starts, so the object is looked up by name at that point. The
        // event is captured by copy and does not depend on the script's storage.
        e.atFrameStart([&e, ev, where] {
          if (ev.kind == ScriptEvent::Set) {
            if (GlobalField* g = registry::findGlobal(ev.name); !g || !g->set(ev.text)) log::warn(where + "cannot set " + ev.name);
            return;
          }
          GameObject* obj = ev.kind == ScriptEvent::Call ? e.findAny(ev.name) : e.find(ev.name);
          if (!obj) { log::warn(where + "no active object \"" + ev.name + "\" in this scene"); return; }
          if (ev.kind == ScriptEvent::Press) {
            if (!e.press(obj, ev.arg)) log::warn(where + "\"" + ev.name + "\" cannot be pressed");
          } else if (ev.kind == ScriptEvent::Release) {
            e.release(obj);
          } else if (ev.kind == ScriptEvent::Type) {
            if (obj->ui) obj->ui->text = ev.text;
            else log::warn(where + "\"" + ev.name + "\" is not an input field");
          } else {
            // "Door.open" splits into class "Door" and method "open".
            size_t dot = ev.text.find('.');
            Component* c = obj->getByClass(ev.text.substr(0, dot));
            if (!c) { log::warn(where + "\"" + ev.name + "\" has no " + ev.text.substr(0, dot)); return; }
            e.callMethod(*c, ev.text.substr(dot + 1), ev.arg);
          }
        });
        break;
    }
  }
  return keepGoing;
}

}  // namespace arcade
