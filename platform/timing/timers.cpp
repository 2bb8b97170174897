// The timer queue.
#include "platform/timing/timers.h"

namespace arcade {

std::vector<TimerEntry> Timers::takeDue(double now, int frame) {
  std::vector<TimerEntry> due, later;
  while (!queue_.empty() && queue_.top().due <= now + kTimeEpsilon) {
    TimerEntry t = queue_.top();
    queue_.pop();
    (t.frame == frame ? later : due).push_back(std::move(t));
  }
  for (auto& t : later) queue_.push(std::move(t));
  return due;
}

}  // namespace arcade
