// --record: the player's input written as an input script, so a window session replays with --input.
#pragma once
#include <fstream>
#include <string>

#include "platform/input/input.h"

namespace arcade {

class InputRecorder {
public:
  bool open(const std::string& path, const std::string& heading, std::string& error);
  bool isOpen() const { return out_.is_open(); }
  void event(int frame, const InputEvent& e);
  // What is typed into a password field leaves no line at all: not its text, its length nor its timing.
  void typed(int frame, const std::string& object, const std::string& text, bool password);
  void quit(int frame);

private:
  void line(const std::string& s);
  std::ofstream out_;
};

}  // namespace arcade
