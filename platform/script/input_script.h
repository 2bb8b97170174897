// The input script: one event per line, "FRAME EVENT ARGS...", "#" starts a comment.
//
//   0 key_down D
//   30 key_up D
//   40 press ContinueButton
//   41 set Counter.presses 5
//   90 quit
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace arcade {

struct ScriptEvent {
  enum Kind { Input, Press, Release, Type, Ad, Set, Call, Quit };
  int frame = 0;
  int line = 0;
  Kind kind = Input;
  InputEvent input{};          // key, mouse, touch and axis events
  std::string name;            // object, field or axis name
  std::string text;            // typed text, field value, "Class.method", ad result
  std::optional<int> arg;      // press and call
};

struct InputScript {
  std::vector<ScriptEvent> events;  // sorted by frame, stable
};

// Parses a script. Errors name the line ("input.txt:12: unknown key \"Q1\""). Object names are checked
// against `knownObjects` (the objects and templates of every scene in the build list) when it is given.
std::optional<InputScript> parseInputScript(const std::string& text, const std::string& source,
                                            const std::vector<std::string>* knownObjects, std::string& error);

// Writes one event as a script line (the window's --record).
std::string scriptLine(int frame, const InputEvent& e);

}  // namespace arcade
