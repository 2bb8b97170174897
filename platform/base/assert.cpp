// A failed assert: logged; a debug build stops there.
#include "platform/base/assert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/log.h"

namespace arcade::detail {

bool assertFailed(const char* condition, const char* file, int line) {
  // The file's own name, without the folders of the machine it was built on.
  const char* slash = std::strrchr(file, '/');
  const char* shown = slash ? slash + 1 : file;
  const std::string text = std::string("assert failed: ") + condition + " (" + shown + ":" + std::to_string(line) + ")";
  log::error(text);
#ifndef NDEBUG
  std::fprintf(stderr, "%s\n", text.c_str());  // the log may not echo; the reason must be seen
  std::abort();
#endif
  return false;
}

}  // namespace arcade::detail
