// The timer queue.
#include "platform/timing/timers.h"

namespace arcade {

namespace {
constexpr size_t kSpareLists = 32;
}

void Timers::add(double due, int frame, TimerAction action) {
  // Entries share a list only when their due times are exactly equal; a new wake time takes over
  // an emptied list's storage if one is spare.
  auto [at, fresh] = byTime_.try_emplace(due);
  if (fresh && !spare_.empty()) {
    at->second = std::move(spare_.back());
    spare_.pop_back();
  }
  at->second.push_back({due, order_++, frame, std::move(action)});
}

void Timers::takeDue(double now, int frame, std::vector<TimerEntry>& out) {
  out.clear();
  for (auto at = byTime_.begin(); at != byTime_.end() && at->first <= now + kTimeEpsilon;) {
    std::vector<TimerEntry>& list = at->second;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      // Entries set in this frame slide to the front in their old order: with frames 4, 5, 4 taken
      // in frame 5, the first and third go out and the second moves to index 0.
      if (list[i].frame != frame) out.push_back(std::move(list[i]));
      else if (kept++ != i) list[kept - 1] = std::move(list[i]);
    }
    if (kept) {
      list.erase(list.begin() + std::ptrdiff_t(kept), list.end());
      ++at;
      continue;
    }
    // Clearing drops the moved-from entries but keeps the capacity for add to reuse.
    list.clear();
    if (spare_.size() < kSpareLists) spare_.push_back(std::move(list));
    at = byTime_.erase(at);
  }
}

std::vector<TimerEntry> Timers::takeDue(double now, int frame) {
  std::vector<TimerEntry> due;
  takeDue(now, frame, due);
  return due;
}

}  // namespace arcade
