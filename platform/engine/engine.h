// The engine: the objects of the running scene, the frame, scene management, time, input, UI,
// sound, physics, preferences and services. One engine runs at a time; game code reaches it through
// the free functions in platform/game.h.
//
// The frame, in order (docs/ARCHITECTURE.md holds the same list):
//   1. the input snapshot; posted results, then scripted presses and calls; the advert clock
//   2. start() of components that became active
//   3. as many fixed physics steps as scaled time has accumulated: fixedUpdate(), one simulation
//      step, the contact calls of its events
//   4. start() of components the contacts activated
//   5. pointer calls on the object under the camera ray
//   6. update()
//   7. animation
//   8. the timer queue: timed sequences whose wait is over, due delayed calls, delayed destroys
//   9. lateUpdate()
//  10. onGUI()
//  11. end of frame: deferred destroys, then the scene load requested in the frame; the store saves
//      the frame's changes in one transaction
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/sound/audio.h"
#include "platform/objects/camera.h"
#include "platform/input/input.h"
#include "platform/input/key_bindings.h"
#include "platform/base/job_result.h"
#include "platform/records/journal.h"
#include "platform/objects/object.h"
#include "platform/objects/object_host.h"
#include "platform/objects/physics.h"
#include "platform/base/playback.h"
#include "platform/store/prefs.h"
#include "platform/engine/replay.h"
#include "platform/records/recent_records.h"
#include "platform/scene/scene_file.h"
#include "platform/services/services.h"
#include "platform/timing/timers.h"
#include "platform/ui/ui.h"

namespace arcade {

struct EngineOptions {
  std::string sceneDir;          // folder holding build.json and the scene files
  std::string prefsPath;         // empty: in-memory store
  std::string settingsPath;      // empty: no settings file
  uint64_t seed = 1;
  int screenWidth = 1280, screenHeight = 720;
  bool headless = true;
};

class Engine final : public ObjectHost, public Playback {
public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Inline: every deltaTime() and input read of every per-frame call goes through it.
  static Engine* current() { return current_; }

  // --- Scenes -------------------------------------------------------------------------------
  // The build list: scene names in build order (scene i is <sceneDir>/<name>.json).
  void setBuildList(std::vector<std::string> names);
  bool loadBuildList();  // from <sceneDir>/build.json; false (logged) when missing or bad
  const std::vector<std::string>& buildList() const { return buildList_; }
  // Adds or replaces a scene from text (tests and tools); it joins the build list if new.
  void addScene(const std::string& name, const std::string& json);
  // Parses (once) and checks a scene; null with `error` set when it is bad.
  const SceneAsset* asset(const std::string& name, std::string* error = nullptr);
  // The same check as a job's result: why the scene cannot be used, when it cannot.
  JobResult checkScene(const std::string& name) {
    std::string error;
    return asset(name, &error) ? JobResult::success() : JobResult::failure(error);
  }
  int buildIndexOf(const std::string& name) const;

  // Requests a load at the end of this frame (background: at the end of the next frame). Names and
  // indices not in the build list are logged and ignored, and the first of them is kept as
  // `refusedLoad()` (the headless runner ends its run on it). The first request of a frame wins.
  void requestLoad(int index, bool background = false);
  void requestLoad(const std::string& name, bool background = false);
  const std::string& refusedLoad() const { return refusedLoad_; }  // empty while none was refused
  // Loads now, outside a frame (start-up, tests). False when the scene is unknown or bad; the running
  // scene then stays as it was.
  bool loadNow(int index);
  bool loadNow(const std::string& name);
  int activeIndex() const { return activeIndex_; }
  const std::string& activeName() const { return activeName_; }
  // Whether the active scene says it is a menu ("choice": true), a screen chosen from rather than played.
  bool activeSceneIsMenu() const { return activeAsset_ && activeAsset_->menu; }
  const std::vector<SceneLoadRecord>& sceneLoads() const { return journal_.sceneLoads(); }  // the recent ones
  std::uint64_t sceneLoadCount() const { return journal_.sceneLoadCount(); }

  // --- Objects ------------------------------------------------------------------------------
  GameObject* create(const std::string& name);  // an empty active object
  GameObject* instantiate(const ObjectTemplate& t, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  GameObject* find(const std::string& name) const;                 // active objects only
  GameObject* findAny(const std::string& name) const;              // hidden ones too
  GameObject* findWithTag(const std::string& tag) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  void destroyNow(GameObject* obj);
  void destroyAtEndOfFrame(GameObject* obj);
  void destroyAfter(GameObject* obj, float seconds);
  void destroyComponent(Component* c);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // The objects that have a UI element or may be given one (every object made by create()), in
  // creation order: the per-frame layout and pointer passes walk these, not every object.
  const std::vector<GameObject*>& objectsWithUi() const { return withUi_; }
  const std::vector<Component*>& liveComponents() const { return components_; }
  GameObject* mainCamera() const;

  // --- The frame ----------------------------------------------------------------------------
  void frame(double unscaledSeconds);
  void runFrames(int n, double fps = 60);
  // Runs once at the start of the next frame, right after the input snapshot (scripted presses, calls).
  void atFrameStart(std::function<void()> action);
  // From any thread: runs on the game thread at the start of the next frame (background work's results).
  void post(std::function<void()> action);
  int frameCount() const { return frame_; }
  bool quitRequested() const { return quit_; }
  void requestQuit() { quit_ = true; }

  // Time.
  float deltaTime() const { return step_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  double time() const override { return time_; }
  double unscaledTime() const override { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  float fixedDeltaTime() const { return fixedStep_; }
  void setFixedDeltaTime(float s) {
    fixedStep_ = s > 1e-4f ? s : 1e-4f;
    if (inFixed_) step_ = fixedStep_;
  }

  // Timed sequences and delayed calls (Component forwards here).
  void startRun(Component& owner, Task task, const std::string& name) override;
  void schedule(SequenceRun& run, float seconds) override;
  void scheduleInvoke(const std::shared_ptr<InvokeRun>& inv, float seconds) override;
  bool callMethod(Component& c, const std::string& method, std::optional<int> arg);

  // --- UI -----------------------------------------------------------------------------------
  // Presses an on-screen button (scripts, the window, tests). False when it cannot be pressed.
  bool press(GameObject* button, std::optional<int> arg = std::nullopt);
  bool release(GameObject* button);
  bool pressGui(const std::string& label);  // an immediate-mode button, in the next frame
  void setSlider(GameObject* slider, float value);
  bool call(const UICall& call, GameObject* self, std::optional<int> arg = std::nullopt);
  std::vector<GuiItem>& guiItems() { return gui_; }
  bool guiPressed(const std::string& label);  // consumes a queued press of this label
  // A pointer's press of the button drawn at `rect`, so that two panels' buttons of one caption stay
  // apart; guiPressed(label, rect) consumes it (or a press by label alone).
  void pressGuiAt(const std::string& label, const GuiRect& rect);
  bool guiPressed(const std::string& label, const GuiRect& rect);
  // An immediate-mode slider dragged to a value (by a pointer); the slider drawn at this rectangle
  // takes it in the next frame.
  void moveGuiSlider(const GuiRect& rect, float value);
  bool guiSliderMoved(const GuiRect& rect, float& value);  // consumes a queued move of this slider
  // Where a UI element lay on screen after the last frame's layout (window pixels from the top left,
  // y down), for drawn effects that aim at the HUD. False until a layout has measured it: the first
  // ask puts it on the list the layout measures after every frame.
  bool uiRect(GameObject* element, GuiRect& out);
  struct MeasuredUi {
    Ref<GameObject> element;
    GuiRect rect;
    bool known = false;
  };
  std::vector<MeasuredUi>& measuredUi() { return measuredUi_; }  // the layout fills them in

  // --- Services -----------------------------------------------------------------------------
  Input& input() { return input_; }
  Prefs& prefs() { return *prefs_; }
  Settings& settings() { return settings_; }
  // The game's actions on their keys, read at start from the settings "keys.<action>".
  KeyBindings& bindings() { return bindings_; }
  Advertising& ads() { return ads_; }
  RatingPrompt& rating() { return rating_; }
  PhysicsWorld& physics() { return *physics_; }
  AudioDevice& audio() override { return *audio_; }
  void setAudioDevice(std::unique_ptr<AudioDevice> d);
  float masterVolume() const { return masterVolume_; }
  void setMasterVolume(float v);
  // The music and the other sounds each have a volume beneath the master volume, read at start from
  // the settings "volume.music" and "volume.effects" (percent, 100 by default).
  float channelVolume(bool music) const override { return music ? musicVolume_ : effectsVolume_; }
  void setChannelVolume(bool music, float v);
  int randomInt(int minInclusive, int maxExclusive);
  float randomFloat(float minInclusive, float maxInclusive);
  uint64_t nowTicks() const;  // local date and time, 100 ns ticks since the start of year 1
  void setClockOffset(int64_t ticks) { clockOffset_ = ticks; }
  bool headless() const { return options_.headless; }
  const EngineOptions& options() const { return options_; }

  // Replays of an input recording inside this session (platform/engine/replay.h). Starts at the next frame;
  // false with `error` set when the recording or the scene cannot be played.
  bool startReplay(const ReplayRequest& request, std::string* error = nullptr);
  void stopReplay();
  bool replaying() const { return replay_ != nullptr; }
  const ReplayResult& lastReplay() const { return lastReplay_; }

  // What happened in which frame, for the state dump and for tests: the recent records (at least
  // the latest RecentRecords::kKept of each) and the counts of all.
  Journal& journal() override { return journal_; }
  const Journal& journal() const { return journal_; }
  void recordSound(const AudioSource& s, const std::string& clip, bool oneShot) {
    journal_.sound(s.owner ? s.owner->name : "", clip, oneShot);
  }
  void recordAnimation(const GameObject* obj, const std::string& state) { journal_.animation(obj ? obj->name : "", state); }
  void recordParticles(const GameObject* obj) { journal_.particles(obj ? obj->name : ""); }
  const std::vector<SoundRecord>& sounds() const { return journal_.sounds(); }
  const std::vector<AnimationRecord>& animations() const { return journal_.animations(); }
  const std::vector<ParticleRecord>& particlesPlayed() const { return journal_.particles(); }
  std::uint64_t soundCount() const { return journal_.soundCount(); }
  std::uint64_t animationCount() const { return journal_.animationCount(); }
  std::uint64_t particleCount() const { return journal_.particleCount(); }

  // Contact calls. Events are made one after another, so a call that destroys, hides or creates
  // objects only adds calls after the ones already due; an object hidden or destroyed meanwhile gets
  // no calls itself, and a scene loaded from a call drops the calls still due.
  void dispatchContacts(ContactEvents events);
  void dispatchTrigger(GameObject& self, GameObject& other, ContactPhase phase);
  void dispatchCollision(GameObject& self, const Collision& c, ContactPhase phase);
  void dispatchTrigger(GameObject& self, GameObject& other, int phase) { dispatchTrigger(self, other, ContactPhase(phase)); }
  void dispatchCollision(GameObject& self, const Collision& c, int phase) { dispatchCollision(self, c, ContactPhase(phase)); }

private:
  void readBindings();
  GameObject* build(const ObjectTemplate& t, GameObject* parent, std::vector<std::pair<GameObject*, const ObjectTemplate*>>& made);
  void finishBuild(std::vector<std::pair<GameObject*, const ObjectTemplate*>>& made, const std::vector<GameObject*>& roots);
  void animate(GameObject& obj);
  void startPending();
  void sweep();
  void refuseLoad(const std::string& what);  // logs a load request outside the build list
  void awaken(GameObject& obj);
  void activeChanged(GameObject& obj, bool nowActive) override;
  void attached(GameObject& obj, Component& c) override;
  void bodyAdded(GameObject& obj) override;
  void runTimers();
  void callLater(double due, const std::shared_ptr<InvokeRun>& inv);
  void resume(const std::shared_ptr<SequenceRun>& run);
  void pointerEvents();
  void endOfFrame();
  bool doLoad(int index);
  template <class F> void each(std::vector<Component*>& list, F&& f);
  friend class GameObject;
  friend class Component;
  friend class SessionReplay;
  void endReplay(ReplayEnd why, int nextScene, bool load);
  std::unique_ptr<SessionReplay> replay_;
  static inline Engine* current_ = nullptr;  // the newest engine alive
  static void setCurrent(Engine* e);
  ReplayResult lastReplay_;

  EngineOptions options_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  // The objects with an animator, in creation order: the frame's animation walks these, not every object.
  std::vector<GameObject*> animated_;
  // The objects with a UI element or a camera, and those made by create() (which may get either).
  std::vector<GameObject*> withUi_, withCamera_;
  std::vector<Component*> components_;
  std::vector<Component*> pendingStart_;
  // Components by the per-frame calls their class overrides.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_, guiUsers_;
  void enlist(Component* c);
  bool sweepNeeded_ = false;
  std::vector<Ref<GameObject>> deferredDestroys_;
  unsigned nextId_ = 1;

  Timers timers_;
  std::vector<TimerEntry> dueTimers_;  // the timer pass's list, kept for its storage

  std::vector<std::string> buildList_;
  std::map<std::string, std::string> sceneTexts_;   // scenes given as text
  std::map<std::string, std::unique_ptr<SceneAsset>> assets_;
  int activeIndex_ = -1;
  std::string activeName_;
  std::optional<int> pendingLoad_;
  std::string refusedLoad_;
  std::optional<int> backgroundLoad_;
  int backgroundFrame_ = -1;
  const SceneAsset* activeAsset_ = nullptr;
  std::vector<std::function<void()>> frameActions_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;

  int frame_ = 0;
  int lastLoadStartsIn_ = -1;  // the frame whose start phase follows the last scene load
  bool quit_ = false, inFixed_ = false, inFrame_ = false, startingPending_ = false;
  // The frame a timer was set in; between frames that is the frame before the next one.
  int stamp() const { return inFrame_ ? frame_ : frame_ - 1; }
  float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1, fixedStep_ = 0.02f;
  // What deltaTime() answers: delta_, or fixedStep_ inside a fixed step. Kept as one value that the
  // flat API reads without a call (see setCurrent).
  float step_ = 0;
  double time_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0;

  Input input_;
  std::unique_ptr<Prefs> prefs_;
  Settings settings_;
  KeyBindings bindings_;
  Advertising ads_;
  RatingPrompt rating_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AudioDevice> audio_;
  float masterVolume_ = 1;
  float musicVolume_ = 1, effectsVolume_ = 1;
  std::mt19937_64 rng_;
  int64_t clockOffset_ = 0;
  uint64_t startTicks_ = 0;

  std::vector<GuiItem> gui_;
  std::vector<std::string> guiPresses_, guiPressesNext_;
  std::vector<std::pair<std::string, GuiRect>> guiPressesAt_, guiPressesAtNext_;
  std::vector<std::pair<GuiRect, float>> guiSliderMoves_, guiSliderMovesNext_;
  std::vector<MeasuredUi> measuredUi_;
  Ref<GameObject> mouseTarget_;

  ContactEvents contactQueue_;
  bool dispatchingContacts_ = false, sceneChangedInContacts_ = false;

  Journal journal_;

};

}  // namespace arcade
