// ARCADE_ASSERT(condition): a programmer's error caught where it shows, such as a reference that the
// scene reader already guarantees when the scene sets it. A debug build stops at a failed assert; a
// release build (NDEBUG) logs it as an error, naming the condition, the file and the line, and goes
// on. The macro is an expression with the condition's value, so where going on would crash the
// caller steps aside:
//
//   if (!ARCADE_ASSERT(checkpoint)) return;
#pragma once

namespace arcade::detail {
// Reports a failed assert; in a debug build it does not return. Always false.
bool assertFailed(const char* condition, const char* file, int line);
}  // namespace arcade::detail

#define ARCADE_ASSERT(condition) \
  (static_cast<bool>(condition) || ::arcade::detail::assertFailed(#condition, __FILE__, __LINE__))
