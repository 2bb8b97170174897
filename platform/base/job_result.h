// "This failed, and here is why": how the engine's parts hand back the result of a job that can
// fail for reasons a person should read (a mail send, a file, a scene).
#pragma once
#include <string>
#include <utility>

namespace arcade {

struct JobResult {
  bool ok = false;
  std::string error;  // one readable line; empty when it worked

  static JobResult success() { return {true, {}}; }
  static JobResult failure(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace arcade
