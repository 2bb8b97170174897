// Reading a whole file: the one reader the engine's parts share.
#pragma once
#include <optional>
#include <string>

namespace arcade {

// The bytes of a regular file; nothing when it is missing, not a file or cannot be read.
std::optional<std::string> readFile(const std::string& path);

}  // namespace arcade
