// The timer queue: waits of timed sequences, delayed calls and delayed destroys, in the order they fall
// due on scaled game time (ties in the order they were set). Entries are kept by their wake time, so a
// waiting sequence costs nothing until its time comes.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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
  void add(double due, int frame, TimerAction action);
  // Takes out what is due by `now`, earliest first; what was set in `frame` stays for a later frame.
  std::vector<TimerEntry> takeDue(double now, int frame);
  // The same into `out` (emptied first), keeping its storage: the frame's pass allocates nothing.
  void takeDue(double now, int frame, std::vector<TimerEntry>& out);
  bool empty() const { return byTime_.empty(); }

private:
  // The entries of each wake time in the order they were set. Sequences started together that wait
  // alike (a crowd of one-second loops) share one wake time: waking them is a walk along one list.
  std::map<double, std::vector<TimerEntry>> byTime_;
  std::vector<std::vector<TimerEntry>> spare_;  // emptied lists, kept for their storage
  uint64_t order_ = 0;
};

}  // namespace arcade
