// Reading files named from outside (settings, scripts, scenes, attachments) without letting a
// FIFO block the game thread or an endless device fill the memory.
#pragma once
#include <cstdint>
#include <string>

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

}  // namespace arcade::safefile
