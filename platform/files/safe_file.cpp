// Non-blocking open, a type check on the open descriptor (not the name, which may change in
// between), reads that stop at a size limit, and files opened once to be sent.
#include "platform/files/safe_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace arcade::safefile {
namespace {

// O_NONBLOCK only for the open itself: a FIFO without a writer would otherwise hold open() for ever.
int openNonBlocking(const std::string& path, struct stat& st, std::string& why) {
  // O_CLOEXEC keeps the descriptor out of programs this process starts, and O_NOCTTY keeps a
  // terminal named by the path from becoming the controlling one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  // Asked of the descriptor, so `st` describes the file that was opened even if the name is
  // replaced right after.
  if (fstat(fd, &st) != 0) {
    // The text is taken before close(), which may overwrite errno.
    why = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads in chunks until read() returns 0, so it needs no size beforehand and works for pipes as
// well as files. A file of exactly `maxBytes` passes. On false, `out` may still hold the part read
// so far.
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
    // Tested before appending, so `out` never grows past the limit: with a limit of 100000, a
    // first chunk of 65536 is kept and a second of 40000 is refused, as it would make 105536.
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

// The kernel's file systems (statfs f_type), as linux/magic.h numbers them.
constexpr long kProcFs = 0x9fa0, kSysFs = 0x62656572;

// Compares text by whole path components: "/proc/1" is under "/proc", while "/process" is not,
// because the character after the match is 'e' and not '/'. Nothing is resolved here, so both
// paths must already be free of links and "..".
bool isUnder(const std::string& path, const std::string& folder) {
  size_t n = folder.size();
  while (n > 1 && folder[n - 1] == '/') --n;
  // With "/" as the folder, n is 1 and the character after it is already part of a name, hence the
  // separate case.
  return path.compare(0, n, folder, 0, n) == 0 && (path.size() == n || path[n] == '/' || n == 1);
}

// The path the kernel holds for an open descriptor; empty when it has none (a deleted or unnamed file).
std::string openedPath(int fd) {
  char buf[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  // readlink() writes no terminating zero, so the string is built from the returned length.
  ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string at(buf, size_t(n));
  // Pipes and sockets have link texts such as "pipe:[123]", which are not paths.
  return at.front() == '/' ? at : std::string();
}

// Closes its descriptor on every way out of the scope; setting `fd` to -1 hands the descriptor to
// another owner.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Inode numbers repeat across file systems, so only the pair identifies a file.
struct FileId {
  dev_t dev;
  ino_t ino;
};

// The files and the companions beside each ("<name>-wal", "<name>-shm", "<name>.bad-1", ...).
std::vector<FileId> idsOf(const std::vector<std::string>& files) {
  std::vector<FileId> ids;
  struct stat st {};
  for (const std::string& f : files) {
    // An empty name would have an empty base, and every entry of the current folder starting with
    // '-' or '.' would then count as its companion.
    if (f.empty()) continue;
    // A file that does not exist adds no id, but the companions beside it are still collected.
    if (::stat(f.c_str(), &st) == 0) ids.push_back({st.st_dev, st.st_ino});
    const std::filesystem::path p(f);
    const std::string base = p.filename().string();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(p.parent_path().empty() ? "." : p.parent_path(), ec)) {
      const std::string name = entry.path().filename().string();
      // The character after the base decides: for "a.db", the entry "a.db-wal" matches and "a.db2"
      // does not.
      if (name.size() > base.size() && name.compare(0, base.size(), base) == 0 && (name[base.size()] == '-' || name[base.size()] == '.') &&
          ::stat(entry.path().c_str(), &st) == 0)
        ids.push_back({st.st_dev, st.st_ino});
    }
  }
  return ids;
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
  // Only O_NONBLOCK is cleared and the other flags stay. This comes after the type check, so later
  // reads can block on nothing but a regular file.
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
  // With O_NONBLOCK still set, a pipe whose writer is slow would give EAGAIN, which readUpTo
  // reports as an error.
  bool ok = readUpTo(fd, maxBytes, out, why);
  ::close(fd);
  return ok;
}

std::string resolved(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
  // When resolving fails, the path comes back as it was given.
  return ec ? path : p.string();
}

bool isSystemPath(const std::string& path) {
  std::string r = resolved(path);
  for (const char* root : {"/proc", "/sys", "/dev"})
    if (isUnder(r, root)) return true;
  return false;
}

FileReader readerOfThisProcess() {
  const uid_t self = geteuid();
  // An ordinary user is limited by ownership alone; the empty folder means no limit on place.
  if (self != 0) return {unsigned(self), {}};
  // The entry lies in storage the C library reuses, so it is read before any further getpw call.
  // An unset or unknown SUDO_USER falls through to root's own entry.
  const passwd* user = nullptr;
  if (const char* name = std::getenv("SUDO_USER"); name && *name) user = getpwnam(name);
  if (!user) user = getpwuid(0);
  if (!user || !user->pw_dir || !*user->pw_dir) return {0u, "/root"};
  // The home folder is resolved because openToSend compares it as text with the kernel's path of
  // the opened file; a home reached through a link would otherwise match nothing.
  return {unsigned(user->pw_uid), resolved(user->pw_dir)};
}

OpenedFile::~OpenedFile() { ::close(fd_); }

std::shared_ptr<const OpenedFile> openToSend(const std::string& path, const SendRules& rules, std::string& why) {
  // O_NOFOLLOW concerns the last component only; links among the folders are followed, which is
  // why the real path is asked for below.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
  if (fd < 0) {
    why = errno == ELOOP ? "is a symbolic link; name the file itself" : std::string("cannot be read: ") + std::strerror(errno);
    return nullptr;
  }
  // From here each early return closes the file through this guard.
  Descriptor open{fd};
  struct stat st {};
  struct statfs fs {};
  if (fstat(fd, &st) != 0 || fstatfs(fd, &fs) != 0) {
    why = std::string("cannot be read: ") + std::strerror(errno);
    return nullptr;
  }
  // Where the opened file really is, whatever folders and links the name went through.
  const std::string at = openedPath(fd);
  // The file system type catches proc and sysfs mounted at another place, and the path test below
  // adds /dev. A file without a known path is refused too, since its place cannot be checked.
  bool system = long(fs.f_type) == kProcFs || long(fs.f_type) == kSysFs || at.empty();
  for (const char* root : {"/proc", "/sys", "/dev"}) system = system || isUnder(at, root);
  if (system) {
    why = "is a system file and is not sent";
    return nullptr;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "cannot be read: " + typeName(st.st_mode);
    return nullptr;
  }
  // Comparing ids also catches a hard link under an unrelated name.
  for (const FileId& id : idsOf(rules.neverSent))
    if (id.dev == st.st_dev && id.ino == st.st_ino) {
      why = rules.neverSentWhy;
      return nullptr;
    }
  if (rules.reader.uid && st.st_uid != *rules.reader.uid) {
    why = "belongs to another user and is not sent";
    return nullptr;
  }
  if (!rules.reader.onlyUnder.empty() && !isUnder(at, rules.reader.onlyUnder)) {
    why = "is outside " + rules.reader.onlyUnder + " and is not sent";
    return nullptr;
  }
  // A file of exactly the limit passes. The message shifts bytes to whole megabytes, so 26214400
  // reads as 25 MB.
  if (std::uint64_t(st.st_size) > rules.maxBytes) {
    why = "is larger than the limit of " + std::to_string(rules.maxBytes >> 20) + " MB";
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  auto file = std::make_shared<const OpenedFile>(fd, std::uint64_t(st.st_size));
  // The returned object owns the descriptor now; without this the guard would close it on return.
  // Until this line the guard still holds it, so a failed allocation leaks nothing.
  open.fd = -1;
  return file;
}

}  // namespace arcade::safefile
