// Timed sequences, delayed calls and delayed destroys: set on the timer queue, run when due.
#include "platform/engine/engine.h"

#include "platform/base/log.h"
#include "platform/objects/registry.h"

namespace arcade {

// A delay of zero or less goes to the end-of-frame destroy and skips the timer queue. runTimers()
// tests the entry's reference, so an object already gone by then is passed over.
void Engine::destroyAfter(GameObject* obj, float seconds) {
  if (!obj) return;
  if (seconds <= 0) return destroyAtEndOfFrame(obj);
  timers_.add(time_ + seconds, stamp(), DestroyLater{obj});
}

// The owner's runs_ list holds the run while timer entries hold weak pointers, so a wake-up for a
// run that nothing holds any more does nothing.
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
  timers_.add(seconds > 0 ? time_ + seconds : time_, stamp(), ResumeSequence{run.weak_from_this()});
}

void Engine::scheduleInvoke(const std::shared_ptr<InvokeRun>& inv, float seconds) {
  timers_.add(seconds > 0 ? time_ + seconds : time_, stamp(), CallLater{inv});
}

void Engine::resume(const std::shared_ptr<SequenceRun>& run) {
  // Resuming a coroutine that is not suspended is undefined behaviour, so a call made from inside
  // the running body returns here.
  if (run->stopped || run->running) return;
  run->running = true;
  run->handle.resume();
  run->running = false;
  if (run->handle.done() || run->stopped) {
    run->stopped = true;
    std::erase(run->owner->runs_, run);
  }
}

void Engine::runTimers() {
  // What falls due while these run was set in this frame, so it waits for the next one. The list's
  // storage is kept from frame to frame.
  std::vector<TimerEntry> due;
  due.swap(dueTimers_);
  timers_.takeDue(time_, frame_, due);
  for (TimerEntry& t : due) {
    if (auto* r = std::get_if<ResumeSequence>(&t.action)) {
      if (auto run = r->run.lock()) resume(run);
    } else if (auto* c = std::get_if<CallLater>(&t.action)) {
      if (auto inv = c->invoke.lock()) callLater(t.due, inv);
    } else if (GameObject* obj = std::get<DestroyLater>(t.action).object.get()) {
      destroyNow(obj);
    }
  }
  due.clear();
  if (dueTimers_.capacity() < due.capacity()) dueTimers_.swap(due);
}

void Engine::callLater(double due, const std::shared_ptr<InvokeRun>& inv) {
  if (inv->cancelled || !inv->owner->alive()) return;
  callMethod(*inv->owner, inv->method, std::nullopt);
  // The method may have cancelled its own repeat, so the flag is read again after the call.
  if (inv->rate > 0 && !inv->cancelled) {
    // Counted from the due time, not the current time, so lateness does not add up: due at 1.0
    // with rate 0.5 and run at 1.01, the next is due at 1.5.
    timers_.add(due + inv->rate, frame_, CallLater{inv});
  } else {
    inv->cancelled = true;
    if (inv->owner->alive()) std::erase(inv->owner->invokes_, inv);
  }
}

// With an argument the int method is tried first, then the plain one, which drops the argument.
// Without one the plain method comes first, and an int method gets 0.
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

}  // namespace arcade
