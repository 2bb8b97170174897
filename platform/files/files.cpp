// Reading a whole file.
#include "platform/files/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/files/safe_file.h"

namespace arcade {

namespace {
// Scene files, the build list and certificate bundles stay far below this; a larger file is not one of them.
constexpr std::uint64_t kMaxFileBytes = 64 << 20;

// Reads to the end of `fd` into `out`, which holds `have` bytes already; false on a read error or
// past the limit.
bool readRest(int fd, std::string& out, std::size_t have) {
  for (;;) {
    if (have == out.size()) out.resize(have + 65536);
    ssize_t n = ::read(fd, out.data() + have, out.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    have += std::size_t(n);
    if (have > kMaxFileBytes) return false;
  }
  out.resize(have);
  return true;
}
}  // namespace

std::optional<std::string> readFile(const std::string& path) {
  // Opened without blocking and checked as a regular file, so a FIFO or a device cannot hold the caller.
  std::string why;
  int fd = safefile::openRegular(path, why);
  if (fd < 0) return std::nullopt;
  // The size the file has now sizes the buffer, so a scene of a few hundred kilobytes is read in one
  // piece; whatever it grew by meanwhile is read after it, and the limit holds either way.
  struct stat st {};
  std::string bytes;
  bool ok = fstat(fd, &st) == 0 && std::uint64_t(st.st_size) <= kMaxFileBytes;
  if (ok) {
    bytes.resize(std::size_t(st.st_size) + 1);  // one byte more: the read that finds the end needs no growth
    ok = readRest(fd, bytes, 0);
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return bytes;
}

std::string dataDirBeside(const std::string& exe, const std::string& dataFolder, const std::string& name,
                          const std::string& marker) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::path(exe).parent_path();
  std::vector<fs::path> candidates;
  if (!dataFolder.empty()) candidates.push_back(bin / ".." / "share" / dataFolder / name);
  candidates.push_back(bin / ".." / name);
  candidates.push_back(bin / name);
  std::error_code ec;
  for (const fs::path& dir : candidates)
    if (fs::is_regular_file(dir / marker, ec)) return fs::weakly_canonical(dir, ec).string();
  return "";
}

}  // namespace arcade
