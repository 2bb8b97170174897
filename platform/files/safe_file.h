// Reading files named from outside (settings, scripts, scenes, attachments) without letting a
// FIFO block the game thread or an endless device fill the memory, and opening a file to be sent so
// that what is checked is what is sent.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace arcade::safefile {

// Opens a regular file for reading without blocking: a FIFO, a device or a folder is refused with
// `why` set. Returns the descriptor (close it yourself) or -1.
int openRegular(const std::string& path, std::string& why);

// Reads a whole regular file of at most `maxBytes`. False with `why` set otherwise.
bool readRegular(const std::string& path, std::uint64_t maxBytes, std::string& out, std::string& why);

// Reads a regular file or a pipe (process substitution, "-" handled by the caller) of at most
// `maxBytes`; folders and devices are refused.
bool readRegularOrPipe(const std::string& path, std::uint64_t maxBytes, std::string& out, std::string& why);

// The path, with symbolic links and ".." resolved as far as it exists.
std::string resolved(const std::string& path);

// A path under /proc, /sys or /dev (after resolving links): kernel and device files, never data.
bool isSystemPath(const std::string& path);

// Whose files may be sent on a person's behalf: files owned by `uid` (any owner when unset), and of
// those only the ones under the folder `onlyUnder` when it is not empty.
struct FileReader {
  std::optional<unsigned> uid;
  std::string onlyUnder;
};

// The reader this process acts for: the user it runs as. A process running as root acts for the user
// sudo started it for (SUDO_USER), or else for root, and only inside that user's home folder.
FileReader readerOfThisProcess();

// A file opened once to be sent. Read it with pread from offset 0 up to `size()`: what was checked
// when it was opened, whatever the name holds by then.
class OpenedFile {
public:
  OpenedFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  ~OpenedFile();
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  int fd() const { return fd_; }
  std::uint64_t size() const { return size_; }

private:
  int fd_;
  std::uint64_t size_;
};

struct SendRules {
  FileReader reader;
  std::vector<std::string> neverSent;  // files never sent, with their companions ("<name>-wal", "<name>.bad-1")
  std::string neverSentWhy;            // what is said of them, after the file's name
  std::uint64_t maxBytes = 0;
};

// Opens `path` to be sent, once, and checks the opened file rather than the name (which may be
// changed in between): a final symbolic link is not followed, and the file must be a regular file of
// the reader's, not under /proc, /sys or /dev, none of `neverSent` or their companions (compared by
// device and inode, so another name for one of them is refused too) and at most `maxBytes` long.
// Null when it may not be sent, with `why` set to follow the file's name ("is a pipe, not a regular file").
std::shared_ptr<const OpenedFile> openToSend(const std::string& path, const SendRules& rules, std::string& why);

}  // namespace arcade::safefile
