// Script lines as the window feeds the engine; each line is flushed so a crash keeps the record.
#include "platform/window/recorder.h"

#include <cstring>

#include "platform/script/input_script.h"

namespace arcade {

bool InputRecorder::open(const std::string& path, const std::string& heading, std::string& error) {
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "cannot write the input record " + path + ": " + std::strerror(errno);
    return false;
  }
  line("# " + heading);
  line("# what is typed into a password field is never recorded");
  return true;
}

void InputRecorder::line(const std::string& s) {
  if (!out_.is_open()) return;
  out_ << s << '\n';
  out_.flush();
}

void InputRecorder::event(int frame, const InputEvent& e) { line(scriptLine(frame, e)); }

void InputRecorder::typed(int frame, const std::string& object, const std::string& text, bool password) {
  // Not even a note: its frame and the count of notes would give away when and how much was typed.
  if (password) return;
  // The script reads a name as one word and cuts a line at '#'.
  if (object.find_first_of(" \t") != std::string::npos || text.find_first_of("#\r\n") != std::string::npos) {
    line("# " + std::to_string(frame) + ": text typed into \"" + object + "\" cannot be written as a script line");
    return;
  }
  line(std::to_string(frame) + " type " + object + " " + text);
}

void InputRecorder::quit(int frame) { line(std::to_string(frame) + " quit"); }

}  // namespace arcade
