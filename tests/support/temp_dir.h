// A fresh folder under the system's temp folder for one test, removed with all it holds.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace arcade::test {

struct TempDir {
  std::filesystem::path path;  // empty when the folder could not be made

  explicit TempDir(const std::string& prefix = "arcade-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  bool ok() const { return !path.empty(); }
  std::string file(const std::string& name) const { return (path / name).string(); }
  // Writes `bytes` to a file in the folder; its path.
  std::string file(const std::string& name, const std::string& bytes) const {
    std::ofstream(path / name, std::ios::binary) << bytes;
    return file(name);
  }
};

}  // namespace arcade::test
