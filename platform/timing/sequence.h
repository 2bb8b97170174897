// Timed sequences: C++20 coroutines that a component runs in steps separated by waits of scaled game
// time. A sequence is written as the steps it takes:
//
//   Task Countdown::tick() {
//     for (;;) { co_await wait(1); --secondsLeft; }
//   }
//
// and started by name with startCoroutine("tick"). wait(0) resumes in the next frame.
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <string>

namespace arcade {

class Component;
struct SequenceRun;

class Task {
public:
  struct promise_type {
    SequenceRun* run = nullptr;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Task& operator=(Task&& o) noexcept { if (this != &o) { reset(); h_ = o.h_; o.h_ = {}; } return *this; }
  ~Task() { reset(); }
  Handle release() { Handle h = h_; h_ = {}; return h; }

private:
  void reset() { if (h_) h_.destroy(); h_ = {}; }
  Handle h_;
};

// One run of a sequence. Owned by its component; the engine's timer queue holds weak references.
struct SequenceRun : std::enable_shared_from_this<SequenceRun> {
  std::string name;
  Task::Handle handle;
  Component* owner = nullptr;
  bool running = false;  // inside resume() right now
  bool stopped = false;
  ~SequenceRun() { if (handle) handle.destroy(); }
};

// One delayed call of a component method, optionally repeating.
struct InvokeRun {
  std::string method;
  float rate = 0;  // > 0: repeat every `rate` seconds
  Component* owner = nullptr;
  bool cancelled = false;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};

// Wait this many seconds of scaled game time (0: until the next frame).
inline WaitSeconds wait(float seconds) { return {seconds}; }

}  // namespace arcade
