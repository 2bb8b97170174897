// Components' timed sequences and delayed calls; the engine's timer queue drives them.
#include "platform/objects/component.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/objects/object.h"
#include "platform/objects/registry.h"

namespace arcade {

// Turns names into timed work: sequences and methods are looked up in the component's class info,
// and the object's host does the timing. Stopping and cancelling set flags on shared run records
// as well as trimming the component's own lists, so whoever else holds a record can see that it
// ended.
const std::string& Component::className() const { return info_->name; }

// The flag changes even when no hook may run, and it changes before the hook, so a hook that sets
// the same value again returns at once.
void Component::setEnabled(bool on) {
  if (enabled == on) return;
  enabled = on;
  if (!alive() || !awoken_ || !object_ || !object_->activeInHierarchy()) return;
  if (on) onEnable();
  else onDisable();
}

void Component::startCoroutine(const std::string& name) {
  auto it = info_->sequences.find(name);
  if (it == info_->sequences.end()) {
    log::warn("no timed sequence \"" + name + "\" on " + className());
    return;
  }
  startCoroutine(it->second(*this), name);
}

void Component::startCoroutine(Task task, const std::string& name) {
  if (!alive()) return;  // a destroyed component starts nothing
  // Without an object or a host the task is simply dropped.
  if (ObjectHost* host = object_ ? object_->host() : nullptr) host->startRun(*this, std::move(task), name);
}

void Component::stopCoroutine(const std::string& name) {
  for (auto& run : runs_)
    if (run->name == name) run->stopped = true;
  // A run marked as running stays listed even though it is stopped; runningCoroutines already
  // leaves it out of the count.
  std::erase_if(runs_, [](const std::shared_ptr<SequenceRun>& r) { return r->stopped && !r->running; });
}

void Component::stopAllCoroutines() {
  for (auto& run : runs_) run->stopped = true;
  std::erase_if(runs_, [](const std::shared_ptr<SequenceRun>& r) { return !r->running; });
}

int Component::runningCoroutines(const std::string& name) const {
  return int(std::count_if(runs_.begin(), runs_.end(), [&](const std::shared_ptr<SequenceRun>& r) {
    return !r->stopped && (name.empty() || r->name == name);
  }));
}

void Component::invoke(const std::string& method, float delay) { invokeRepeating(method, delay, 0); }

void Component::invokeRepeating(const std::string& method, float delay, float rate) {
  if (!alive()) return;
  // Checked now, so a misspelt name is reported at the request and not when the delay ends.
  if (!info_->methods.count(method)) {
    log::warn("no method \"" + method + "\" on " + className() + " to call later");
    return;
  }
  auto inv = std::make_shared<InvokeRun>();
  inv->method = method;
  inv->rate = rate;
  inv->owner = this;
  invokes_.push_back(inv);
  if (ObjectHost* host = object_ ? object_->host() : nullptr) host->scheduleInvoke(inv, delay);
}

void Component::cancelInvoke(const std::string& method) {
  for (auto& inv : invokes_)
    if (inv->method == method) inv->cancelled = true;
  std::erase_if(invokes_, [](const std::shared_ptr<InvokeRun>& i) { return i->cancelled; });
}

void Component::cancelInvoke() {
  // Flag first, then clear: the host was given the same shared records, and emptying this list
  // alone would tell it nothing.
  for (auto& inv : invokes_) inv->cancelled = true;
  invokes_.clear();
}

bool Component::isInvoking(const std::string& method) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const std::shared_ptr<InvokeRun>& i) { return !i->cancelled && i->method == method; });
}

void Task::promise_type::unhandled_exception() {
  // Rethrowing the current exception is how its type is recovered, so that a standard one can log
  // its message.
  try {
    throw;
  } catch (const std::exception& e) {
    log::error(std::string("a timed sequence failed: ") + e.what());
  } catch (...) {
    log::error("a timed sequence failed");
  }
  if (run) run->stopped = true;
}

void WaitSeconds::await_suspend(Task::Handle h) const {
  SequenceRun* run = h.promise().run;
  GameObject* obj = run && run->owner ? run->owner->gameObject() : nullptr;
  // The coroutine is already suspended here; with no host nothing is scheduled to resume it.
  if (ObjectHost* host = obj ? obj->host() : nullptr) host->schedule(*run, seconds);
}

}  // namespace arcade
