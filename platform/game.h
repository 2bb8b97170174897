// What game components include: the engine's services as a small flat API.
//
//   if (keyDown(Key::C)) ++Wallet::coins;
//   setText(countdownText, "  " + formatNumber(timeLeft));
//   loadScene(activeSceneIndex() + 1);
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/base/assert.h"  // ARCADE_ASSERT: programmer errors, logged in a release build
#include "platform/base/log.h"
#include "platform/services/mail_address.h"
#include "platform/services/mail_program.h"
#include "platform/objects/registry.h"
#include "platform/base/rotation.h"
#include "platform/scene/template_fields.h"
#include "platform/files/safe_file.h"  // safefile::: files named by players, read without blocking

namespace arcade {

inline Engine& engine() { return *Engine::current(); }

// Time.
inline float deltaTime() { return engine().deltaTime(); }
inline float unscaledDeltaTime() { return engine().unscaledDeltaTime(); }
inline double gameTime() { return engine().time(); }
inline float timeScale() { return engine().timeScale(); }
inline void setTimeScale(float s) { engine().setTimeScale(s); }
inline float fixedDeltaTime() { return engine().fixedDeltaTime(); }
inline void setFixedDeltaTime(float s) { engine().setFixedDeltaTime(s); }
inline int frameCount() { return engine().frameCount(); }

// Scenes.
inline void loadScene(int index) { engine().requestLoad(index); }
inline void loadScene(const std::string& name) { engine().requestLoad(name); }
inline void loadSceneAsync(int index) { engine().requestLoad(index, true); }
inline void loadSceneAsync(const std::string& name) { engine().requestLoad(name, true); }
inline int activeSceneIndex() { return engine().activeIndex(); }
inline const std::string& activeSceneName() { return engine().activeName(); }

// Objects.
inline GameObject* findObject(const std::string& name) { return engine().find(name); }
inline GameObject* findAnyObject(const std::string& name) { return engine().findAny(name); }  // hidden ones too
inline GameObject* findWithTag(const std::string& tag) { return engine().findWithTag(tag); }
inline std::vector<GameObject*> findObjectsWithTag(const std::string& tag) { return engine().findAllWithTag(tag); }
inline GameObject* createObject(const std::string& name) { return engine().create(name); }  // empty and active
// Every object of the scene and those kept across loads, hidden and destroyed-this-frame ones too.
inline const std::vector<std::unique_ptr<GameObject>>& allObjects() { return engine().objects(); }
inline GameObject* instantiate(const ObjectTemplate* t, Vec3 position, Quat rotation) {
  return t ? engine().instantiate(*t, position, rotation) : nullptr;
}
inline void destroy(GameObject* obj) { engine().destroyAtEndOfFrame(obj); }
inline void destroyNow(GameObject* obj) { engine().destroyNow(obj); }
inline void destroy(GameObject* obj, float delay) { engine().destroyAfter(obj, delay); }
inline void destroy(Component* c) { engine().destroyComponent(c); }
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
  for (Component* c : engine().liveComponents())
    if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

// The main camera (the object named "Main Camera"), or null; with screenRay() and raycast() it
// turns a pointer position into what lies under it.
inline GameObject* mainCamera() { return engine().mainCamera(); }

// Input.
inline const Input& input() { return engine().input(); }
inline bool key(Key k) { return engine().input().key(k); }
inline bool keyDown(Key k) { return engine().input().keyDown(k); }
inline bool keyUp(Key k) { return engine().input().keyUp(k); }
// "Horizontal", "Vertical" (-1..1) and the raw mouse movement "Mouse X", "Mouse Y".
inline float axis(const std::string& name) { return engine().input().axis(name); }
// A locked cursor stays at the window centre and only its movement is read.
inline void lockCursor(bool on) { engine().input().cursorLocked = on; }
inline bool cursorLocked() { return engine().input().cursorLocked; }

// Sliders: the value an on-screen slider shows (0 when the object has none); setting it clamps to
// the slider's range and calls its onChange.
inline float sliderValue(const GameObject* slider) { return slider && slider->ui ? slider->ui->value : 0; }
inline void setSliderValue(GameObject* slider, float value) { engine().setSlider(slider, value); }

// Preferences, random numbers, services.
inline Prefs& prefs() { return engine().prefs(); }
inline int randomInt(int minInclusive, int maxExclusive) { return engine().randomInt(minInclusive, maxExclusive); }
inline float randomFloat(float minInclusive, float maxInclusive) { return engine().randomFloat(minInclusive, maxInclusive); }
inline uint64_t nowTicks() { return engine().nowTicks(); }
inline Advertising& advertising() { return engine().ads(); }
inline RatingPrompt& ratingPrompt() { return engine().rating(); }
inline Settings& settings() { return engine().settings(); }
inline void quitApplication() { engine().requestQuit(); }

// Replays of input recordings inside the session (platform/engine/replay.h).
inline bool startReplay(const ReplayRequest& r) { return engine().startReplay(r); }
inline bool replaying() { return engine().replaying(); }
inline const ReplayResult& lastReplay() { return engine().lastReplay(); }
// A line on standard output, for runs that report as they go (the demo).
inline void printLine(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace arcade
