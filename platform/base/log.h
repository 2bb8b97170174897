// The log: information, warning and error lines, to stderr and kept for the state dump.
#pragma once
#include <string>
#include <vector>

namespace arcade {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  int frame;
};

namespace log {
void info(const std::string& text);
void warn(const std::string& text);
void error(const std::string& text);
// Lines since the last clear(); the engine clears at start-up.
const std::vector<LogLine>& lines();
void clear();
// Echo to stderr (on by default; tests switch it off to keep their output readable).
void setEcho(bool on);
// The frame number stamped on new lines.
void setFrame(int frame);
const char* levelName(LogLevel level);
}  // namespace log

}  // namespace arcade
