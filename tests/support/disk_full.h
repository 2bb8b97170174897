// A full disk as this process sees it, for a test's scope: no file may grow past `bytes` (SIGXFSZ is
// ignored meanwhile, so a write past the limit fails with EFBIG as one on a full disk fails with
// ENOSPC). It holds for root too, unlike a read-only file.
#pragma once
#include <sys/resource.h>

#include <csignal>

namespace arcade::test {

class DiskFull {
public:
  explicit DiskFull(rlim_t bytes = 0) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = saved_;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~DiskFull() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace arcade::test
