// Reading a whole file: the one reader the engine's parts share.
#pragma once
#include <optional>
#include <string>

namespace arcade {

// The bytes of a regular file; nothing when it is missing, not a file or cannot be read.
std::optional<std::string> readFile(const std::string& path);

// The folder of a program's data beside its executable `exe`: installed, `<prefix>/share/<dataFolder>/<name>`
// for `<prefix>/bin/<program>`; in a build folder, `<name>` one level up or next to it. The first that holds
// `marker`, made absolute; empty when none does.
std::string dataDirBeside(const std::string& exe, const std::string& dataFolder, const std::string& name,
                          const std::string& marker);

}  // namespace arcade
