// The log's storage and echo.
#include "platform/base/log.h"

#include <cstdio>

namespace arcade::log {

namespace {
std::vector<LogLine> g_lines;
bool g_echo = true;
int g_frame = 0;
// Once this many lines are held, new ones are still echoed but no longer stored, so the earliest
// stay until clear() makes room.
constexpr size_t kMaxLines = 20000;  // a runaway logger must not eat the memory

void add(LogLevel level, const std::string& text) {
  if (g_echo) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
  if (g_lines.size() < kMaxLines) g_lines.push_back({level, text, g_frame});
}
}  // namespace

void info(const std::string& text) { add(LogLevel::Info, text); }
void warn(const std::string& text) { add(LogLevel::Warning, text); }
void error(const std::string& text) { add(LogLevel::Error, text); }
// This is the live store, not a copy: a later add() may move the lines, so don't hold on to an
// element across logging.
const std::vector<LogLine>& lines() { return g_lines; }
void clear() { g_lines.clear(); }
void setEcho(bool on) { g_echo = on; }
void setFrame(int frame) { g_frame = frame; }
const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the three enumerators.
  return "?";
}

}  // namespace arcade::log
