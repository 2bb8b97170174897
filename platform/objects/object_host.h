// What objects and their components need from the engine that runs them. The engine gives itself to
// every object it makes; an object made outside an engine has none and only keeps its own state.
#pragma once
#include <memory>
#include <string>

namespace arcade {

class Component;
class GameObject;
class PhysicsWorld;
class Task;
struct InvokeRun;
struct SequenceRun;

class ObjectHost {
public:
  virtual void activeChanged(GameObject& obj, bool nowActive) = 0;
  virtual void attached(GameObject& obj, Component& c) = 0;  // a component added at run time
  virtual void bodyAdded(GameObject& obj) = 0;               // a rigid body added at run time
  virtual void startRun(Component& owner, Task task, const std::string& name) = 0;
  virtual void schedule(SequenceRun& run, float seconds) = 0;
  virtual void scheduleInvoke(const std::shared_ptr<InvokeRun>& inv, float seconds) = 0;

protected:
  ~ObjectHost() = default;
};

}  // namespace arcade
