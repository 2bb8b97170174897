// Gate: a class-wide flag of a player controller that the stage's rules shut from outside: its input
// gate (`input`: it reads keys, touches and buttons only while true), shut once a second while the
// continue countdown runs, or its hit flag (`onehit`: a hazard counts only while true), shut when
// the stage is won. Each is declared right beside its flag, where the controller defines it:
//
//   static inline bool input = true;
//   static inline const Gate inputGate{input, ShutBy::Countdown};
//
// so a new controller joins the countdown by declaring its gate; the countdown and the stage-won
// entry shut whatever is declared, without a list naming controllers.
#pragma once

namespace arcade {

enum class ShutBy { Countdown, Win };

class Gate {
public:
  Gate(bool& flag, ShutBy by) : flag_(&flag), by_(by), next_(first_) { first_ = this; }
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

  // Shuts every gate declared for `by`.
  static void shutAll(ShutBy by) {
    for (const Gate* g = first_; g; g = g->next_)
      if (g->by_ == by) *g->flag_ = false;
  }

private:
  bool* flag_;
  ShutBy by_;
  const Gate* next_;
  static inline const Gate* first_ = nullptr;  // constant-initialized, so every declaration finds it
};

}  // namespace arcade
