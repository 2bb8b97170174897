// What game components include: the engine's services as a small flat API.
//
//   if (keyDown(Key::C)) ++InsertCoins::Coins;
//   setText(countdownText, "  " + formatNumber(timeLeft));
//   loadScene(activeSceneIndex() + 1);
#pragma once
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/registry.h"
#include "platform/safe_file.h"  // safefile::: files named by players, read without blocking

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
inline GameObject* findWithTag(const std::string& tag) { return engine().findWithTag(tag); }
inline std::vector<GameObject*> findObjectsWithTag(const std::string& tag) { return engine().findAllWithTag(tag); }
inline GameObject* instantiate(const ObjectTemplate* t, Vec3 position, Quat rotation) {
  return t ? engine().instantiate(*t, position, rotation) : nullptr;
}
inline void destroy(GameObject* obj) { engine().destroyAtEndOfFrame(obj); }
inline void destroyNow(GameObject* obj) { engine().destroyNow(obj); }
inline void destroy(GameObject* obj, float delay) { engine().destroyAfter(obj, delay); }
inline void destroy(Component* c) { engine().destroyComponent(c); }
inline void dontDestroyOnLoad(GameObject* obj) { if (obj) obj->surviveLoads = true; }
inline void show(GameObject* obj, bool on = true) { if (obj) obj->setActive(on); }
inline void hide(GameObject* obj) { show(obj, false); }
// The first live component of a class in the scene, hidden objects included.
template <class T> T* findComponent() {
  for (Component* c : engine().liveComponents())
    if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

// Input.
inline const Input& input() { return engine().input(); }
inline bool key(Key k) { return engine().input().key(k); }
inline bool keyDown(Key k) { return engine().input().keyDown(k); }
inline bool keyUp(Key k) { return engine().input().keyUp(k); }

// Preferences, random numbers, services.
inline Prefs& prefs() { return engine().prefs(); }
inline int randomInt(int minInclusive, int maxExclusive) { return engine().randomInt(minInclusive, maxExclusive); }
inline float randomFloat(float minInclusive, float maxInclusive) { return engine().randomFloat(minInclusive, maxInclusive); }
inline uint64_t nowTicks() { return engine().nowTicks(); }
inline Advertising& advertising() { return engine().ads(); }
inline RatingPrompt& ratingPrompt() { return engine().rating(); }
inline Settings& settings() { return engine().settings(); }
inline void quitApplication() { engine().requestQuit(); }

}  // namespace arcade
