// A counter of work under way and a condition to wait on it.
#include "platform/base/background.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace arcade::background {
namespace {
std::mutex g_mutex;
std::condition_variable g_idle;
int g_underWay = 0;
}  // namespace

void begin() {
  std::lock_guard lock(g_mutex);
  ++g_underWay;
}

void end() {
  std::lock_guard lock(g_mutex);
  if (g_underWay > 0 && --g_underWay == 0) g_idle.notify_all();
}

bool busy() {
  std::lock_guard lock(g_mutex);
  return g_underWay > 0;
}

bool waitIdle(double maxSeconds) {
  std::unique_lock lock(g_mutex);
  return g_idle.wait_for(lock, std::chrono::duration<double>(maxSeconds), [] { return g_underWay == 0; });
}

}  // namespace arcade::background
