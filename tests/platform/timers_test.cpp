// The timer queue on its own: what falls due comes out earliest first, ties in the order they were set,
// and nothing runs in the frame it was set in.
#include <gtest/gtest.h>

#include "platform/timing/timers.h"

namespace arcade {
namespace {

// Each entry is told apart by the run it would resume.
std::vector<std::string> names(const std::vector<TimerEntry>& due) {
  std::vector<std::string> out;
  for (const TimerEntry& t : due) out.push_back(std::get<ResumeSequence>(t.action).run.lock()->name);
  return out;
}

// A queue of named runs to resume.
struct Queue {
  std::vector<std::shared_ptr<SequenceRun>> runs;
  Timers timers;
  void set(const char* name, double due, int frame) {
    runs.push_back(std::make_shared<SequenceRun>());
    runs.back()->name = name;
    timers.add(due, frame, ResumeSequence{runs.back()});
  }
};

TEST(TimerQueue, DueEntriesComeOutInOrderAndWaitOutTheFrameTheyWereSetIn) {
  Queue q;
  Timers& timers = q.timers;
  auto set = [&](const char* name, double due, int frame) { q.set(name, due, frame); };
  set("late", 2.0, 0);
  set("first", 1.0, 0);
  set("tie", 1.0, 0);
  set("now", 1.0 - kTimeEpsilon / 2, 0);  // rounding short of "now" still counts
  set("setThisFrame", 0.5, 3);

  EXPECT_EQ(names(timers.takeDue(1.0, 3)), (std::vector<std::string>{"now", "first", "tie"}));
  EXPECT_EQ(names(timers.takeDue(1.0, 4)), (std::vector<std::string>{"setThisFrame"}));
  EXPECT_TRUE(timers.takeDue(1.5, 5).empty());
  EXPECT_EQ(names(timers.takeDue(2.0, 6)), (std::vector<std::string>{"late"}));
  EXPECT_TRUE(timers.empty());
}

TEST(TimerQueue, EntriesOfOneWakeTimeKeepTheirOrderWhenSomeWaitOutTheirFrame) {
  // Sequences waking together share a wake time; those among them set in the frame being run stay,
  // in the order they were set, and come out with the next frame.
  Queue q;
  Timers& timers = q.timers;
  auto set = [&](const char* name, double due, int frame) { q.set(name, due, frame); };
  for (const char* name : {"a", "b", "c", "d", "e"}) set(name, 1.0, name[0] % 2 ? 2 : 1);  // a c e in frame 2
  set("f", 0.5, 2);
  EXPECT_EQ(names(timers.takeDue(1.0, 2)), (std::vector<std::string>{"b", "d"}));
  set("g", 1.0, 2);
  EXPECT_EQ(names(timers.takeDue(1.0, 3)), (std::vector<std::string>{"f", "a", "c", "e", "g"}));
  EXPECT_TRUE(timers.empty());
  std::vector<TimerEntry> out{TimerEntry{}};
  timers.takeDue(5.0, 4, out);
  EXPECT_TRUE(out.empty()) << "the list given is emptied first";
}

}  // namespace
}  // namespace arcade
