// Non-blocking open, a type check on the open descriptor (not the name, which may change in
// between), and reads that stop at a size limit.
#include "platform/files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace arcade::safefile {
namespace {

// O_NONBLOCK only for the open itself: a FIFO without a writer would otherwise hold open() for ever.
int openNonBlocking(const std::string& path, struct stat& st, std::string& why) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  if (fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

bool readUpTo(int fd, std::uint64_t maxBytes, std::string& out, std::string& why) {
  out.clear();
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      return false;
    }
    if (n == 0) return true;
    if (out.size() + std::uint64_t(n) > maxBytes) {
      why = "larger than " + std::to_string(maxBytes) + " bytes";
      return false;
    }
    out.append(buf, size_t(n));
  }
}

std::string typeName(mode_t m) {
  if (S_ISDIR(m)) return "a folder, not a file";
  if (S_ISFIFO(m)) return "a pipe, not a regular file";
  if (S_ISCHR(m) || S_ISBLK(m)) return "a device, not a regular file";
  if (S_ISSOCK(m)) return "a socket, not a regular file";
  return "not a regular file";
}

}  // namespace

int openRegular(const std::string& path, std::string& why) {
  struct stat st {};
  int fd = openNonBlocking(path, st, why);
  if (fd < 0) return -1;
  if (!S_ISREG(st.st_mode)) {
    why = typeName(st.st_mode);
    ::close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool readRegular(const std::string& path, std::uint64_t maxBytes, std::string& out, std::string& why) {
  int fd = openRegular(path, why);
  if (fd < 0) return false;
  bool ok = readUpTo(fd, maxBytes, out, why);
  ::close(fd);
  return ok;
}

bool readRegularOrPipe(const std::string& path, std::uint64_t maxBytes, std::string& out, std::string& why) {
  struct stat st {};
  int fd = openNonBlocking(path, st, why);
  if (fd < 0) return false;
  if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
    why = typeName(st.st_mode);
    ::close(fd);
    return false;
  }
  // A pipe is read to its end, as a shell's process substitution expects.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  bool ok = readUpTo(fd, maxBytes, out, why);
  ::close(fd);
  return ok;
}

std::string resolved(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
  return ec ? path : p.string();
}

bool isSystemPath(const std::string& path) {
  std::string r = resolved(path);
  for (const char* root : {"/proc", "/sys", "/dev"}) {
    size_t n = std::strlen(root);
    if (r.compare(0, n, root) == 0 && (r.size() == n || r[n] == '/')) return true;
  }
  return false;
}

}  // namespace arcade::safefile
