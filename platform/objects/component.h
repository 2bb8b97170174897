// The base of every game component: lifecycle calls, contacts, timed sequences and delayed calls.
#pragma once
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/objects/blocks.h"
#include "platform/objects/physics.h"
#include "platform/base/ref.h"
#include "platform/timing/sequence.h"

namespace arcade {

class GameObject;
struct ClassInfo;

class Component : public Lifetime {
  // Read for every component of every per-frame pass, beside `enabled` and the object.
  bool started_ = false, awoken_ = false;

public:
  // Components lie in blocks (platform/objects/blocks.h), side by side in the order they were made.
  static void* operator new(std::size_t size) { return componentPool().allocate(size); }
  static void operator delete(void* p, std::size_t size) { componentPool().release(p, size); }
  // A component of a stricter alignment than the blocks' 16 bytes has its own allocation.
  static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
  static void operator delete(void* p, std::size_t size, std::align_val_t a) { ::operator delete(p, size, a); }

  Component() = default;
  ~Component() override = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return object_; }
  bool enabled = true;
  const ClassInfo& classInfo() const { return *info_; }
  const std::string& className() const;
  bool started() const { return started_; }

  // Lifecycle, in the order the engine calls them.
  virtual void awake() {}        // the object was first created or first activated
  virtual void start() {}        // once, before the first update
  virtual void fixedUpdate() {}  // every physics step
  virtual void update() {}       // every frame
  virtual void lateUpdate() {}   // every frame, after timed sequences resumed
  virtual void onGUI() {}        // every frame: immediate-mode panels
  virtual void onDestroy() {}
  // While its object is in play: after awake() and whenever the component or its object is switched
  // on again (onEnable); when either is switched off or destroyed (onDisable).
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Switches the component on or off, with the calls above. A disabled component gets no calls.
  void setEnabled(bool on);
  // Contacts, after each physics step.
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onTriggerStay(GameObject& /*other*/) {}
  virtual void onTriggerExit(GameObject& /*other*/) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  // Pointer over the object's collider (camera ray).
  virtual void onMouseDown() {}
  virtual void onMouseDrag() {}
  virtual void onMouseUp() {}

  // Timed sequences: a registered sequence by name, or any coroutine under a name.
  void startCoroutine(const std::string& name);
  void startCoroutine(Task task, const std::string& name = "");
  void stopCoroutine(const std::string& name);
  void stopAllCoroutines();
  int runningCoroutines(const std::string& name = "") const;

  // Delayed calls of this component's registered methods (no argument) by name.
  void invoke(const std::string& method, float delay);
  void invokeRepeating(const std::string& method, float delay, float rate);
  void cancelInvoke(const std::string& method);
  void cancelInvoke();
  bool isInvoking(const std::string& method) const;

private:
  friend class Engine;
  friend class GameObject;
  GameObject* object_ = nullptr;
  const ClassInfo* info_ = nullptr;
  std::vector<std::shared_ptr<SequenceRun>> runs_;
  std::vector<std::shared_ptr<InvokeRun>> invokes_;
};

}  // namespace arcade
