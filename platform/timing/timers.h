// The timer queue: waits of timed sequences, delayed calls and delayed destroys, in the order they fall
// due on scaled game time (ties in the order they were set).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <variant>
#include <vector>

#include "platform/base/ref.h"
#include "platform/timing/sequence.h"

namespace arcade {

class GameObject;

// Waits that are due "now" in exact arithmetic are due despite rounding.
inline constexpr double kTimeEpsilon = 1e-6;

struct ResumeSequence {
  std::weak_ptr<SequenceRun> run;
};
struct CallLater {
  std::weak_ptr<InvokeRun> invoke;
};
struct DestroyLater {
  Ref<GameObject> object;
};
using TimerAction = std::variant<ResumeSequence, CallLater, DestroyLater>;

struct TimerEntry {
  double due;
  uint64_t order;
  int frame;  // the frame it was set in: it does not run in that frame
  TimerAction action;
  bool operator>(const TimerEntry& o) const { return due != o.due ? due > o.due : order > o.order; }
};

class Timers {
public:
  void add(double due, int frame, TimerAction action) { queue_.push({due, order_++, frame, std::move(action)}); }
  // Takes out what is due by `now`, earliest first; what was set in `frame` stays for a later frame.
  std::vector<TimerEntry> takeDue(double now, int frame);
  bool empty() const { return queue_.empty(); }

private:
  std::priority_queue<TimerEntry, std::vector<TimerEntry>, std::greater<TimerEntry>> queue_;
  uint64_t order_ = 0;
};

}  // namespace arcade
