// What game components include: the engine's services as a small flat API.
//
//   if (keyDown(Key::Space)) ++Counter::presses;
//   setText(countdownText, "  " + formatNumber(timeLeft));
//   loadScene(activeSceneIndex() + 1);
//
// It names the engine without showing it: the calls are made in game.cpp, so a change inside the
// engine rebuilds the engine, not every component of the game.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/assert.h"  // ARCADE_ASSERT: programmer errors, logged in a release build
#include "platform/base/log.h"
#include "platform/base/rotation.h"
#include "platform/engine/frame_step.h"
#include "platform/engine/replay_request.h"
#include "platform/files/safe_file.h"  // safefile::: files named by players, read without blocking
#include "platform/input/input.h"
#include "platform/input/key_bindings.h"
#include "platform/input/pad_keys.h"
#include "platform/objects/camera.h"
#include "platform/objects/object.h"
#include "platform/objects/registry.h"
#include "platform/scene/template_fields.h"
#include "platform/services/mail_address.h"
#include "platform/services/mail_program.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"

namespace arcade {

class Engine;

// The engine running now. Game code holds it only as a name: to tell engines apart and to post back.
Engine& engine();
// Runs `action` on the game thread of `e` before its next frame; safe from any thread.
void postToGameThread(Engine& e, std::function<void()> action);

// Time.
inline float deltaTime() { return *detail::runningStep; }
float unscaledDeltaTime();
double gameTime();
float timeScale();
void setTimeScale(float s);
float fixedDeltaTime();
void setFixedDeltaTime(float s);
int frameCount();

// Scenes.
void loadScene(int index);
void loadScene(const std::string& name);
void loadSceneAsync(int index);
void loadSceneAsync(const std::string& name);
int activeSceneIndex();
const std::string& activeSceneName();
int buildIndexOf(const std::string& sceneName);  // -1 when the build list has no such scene

// Objects.
GameObject* findObject(const std::string& name);
GameObject* findAnyObject(const std::string& name);  // hidden ones too
GameObject* findWithTag(const std::string& tag);
std::vector<GameObject*> findObjectsWithTag(const std::string& tag);
GameObject* createObject(const std::string& name);  // empty and active
// Every object of the scene and those kept across loads, hidden and destroyed-this-frame ones too.
const std::vector<std::unique_ptr<GameObject>>& allObjects();
// Every live component of the scene, hidden objects included.
const std::vector<Component*>& liveComponents();
GameObject* instantiate(const ObjectTemplate* t, Vec3 position, Quat rotation);
GameObject* instantiate(const ObjectTemplate* t);  // at the place and turn the template was laid out with
void destroy(GameObject* obj);
void destroyNow(GameObject* obj);
void destroy(GameObject* obj, float delay);
void destroy(Component* c);
inline void dontDestroyOnLoad(GameObject* obj) { if (obj) obj->surviveLoads = true; }
// One component of its kind for the whole run: the first to wake keeps its object across loads, and a
// later copy (brought by another scene) removes its own object at once. False for such a copy.
template <class T> bool keepFirstAcrossLoads(T* self, Ref<T>& first) {
  if (first && first.get() != self) {
    destroyNow(self->gameObject());
    return false;
  }
  first = self;
  dontDestroyOnLoad(self->gameObject());
  return true;
}
inline void show(GameObject* obj, bool on = true) { if (obj) obj->setActive(on); }
inline void hide(GameObject* obj) { show(obj, false); }
// The first live component of a class in the scene, hidden objects included.
template <class T> T* findComponent() {
  for (Component* c : liveComponents())
    if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

// The main camera (the object named "Main Camera"), or null; with screenRay() and raycast() it
// turns a pointer position into what lies under it.
GameObject* mainCamera();

// Input.
const Input& input();
inline bool key(Key k) { return input().key(k); }
inline bool keyDown(Key k) { return input().keyDown(k); }
inline bool keyUp(Key k) { return input().keyUp(k); }
// "Horizontal", "Vertical" (-1..1) and the raw mouse movement "Mouse X", "Mouse Y".
inline float axis(const std::string& name) { return input().axis(name); }
// The game's rebindable actions on their keys (read at start from the settings "keys.<action>").
KeyBindings& keyBindings();
// An overlay takes the keys: the game's key reads see none but `through` until withholdKeys(false);
// the overlay reads them with ownKeyDown.
void withholdKeys(bool on, std::vector<Key> through = {});
inline bool ownKeyDown(Key k) { return input().ownKeyDown(k); }
// The scale the UI takes from its 1280x720 layout to the window (the smaller of the two ratios).
float uiScaleNow();
// The scale immediate-mode panels take on this window: as the screen's text does (on an upright
// window, as on the window turned), never below their own pixel size.
float guiScaleNow();
// A locked cursor stays at the window centre and only its movement is read.
void lockCursor(bool on);
inline bool cursorLocked() { return input().cursorLocked; }

// Where a UI element lay on screen after the last frame's layout (window pixels from the top left,
// y down), at any window size; false until the layout has measured it (asking starts that).
bool uiScreenRect(GameObject* element, GuiRect& out);

// Sliders: the value an on-screen slider shows (0 when the object has none); setting it clamps to
// the slider's range and calls its onChange.
inline float sliderValue(const GameObject* slider) { return slider && slider->ui ? slider->ui->value : 0; }
void setSliderValue(GameObject* slider, float value);

// Preferences, random numbers, services.
Prefs& prefs();
int randomInt(int minInclusive, int maxExclusive);
float randomFloat(float minInclusive, float maxInclusive);
uint64_t nowTicks();
Advertising& advertising();
RatingPrompt& ratingPrompt();
Settings& settings();
void quitApplication();

// Replays of input recordings inside the session (platform/engine/replay.h).
bool startReplay(const ReplayRequest& r);
bool replaying();
const ReplayResult& lastReplay();
// A line on standard output, for runs that report as they go (the demo).
inline void printLine(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace arcade
