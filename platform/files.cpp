// Reading a whole file.
#include "platform/files.h"

#include <cstdint>

#include "platform/safe_file.h"

namespace arcade {

namespace {
// Scene files, the build list and certificate bundles stay far below this; a larger file is not one of them.
constexpr std::uint64_t kMaxFileBytes = 64 << 20;
}  // namespace

std::optional<std::string> readFile(const std::string& path) {
  // Opened without blocking and checked as a regular file, so a FIFO or a device cannot hold the caller.
  std::string bytes, why;
  if (!safefile::readRegular(path, kMaxFileBytes, bytes, why)) return std::nullopt;
  return bytes;
}

}  // namespace arcade
