// The shared whole-file reader: files of any size read back byte for byte in one piece; what is not a
// regular file is refused at once, without blocking on it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/files/files.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

TEST(Files, RegularFilesOfAnySizeReadBackWhole) {
  test::TempDir dir{"arcade-files"};
  ASSERT_TRUE(dir.ok());
  for (size_t size : {size_t(0), size_t(1), size_t(65535), size_t(65536), size_t(65537), size_t(300001)}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = char((i * 7919 + i / 251) & 0xFF);
    auto read = readFile(dir.file("f.bin", bytes));
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == bytes);
  }
}

TEST(Files, WhatIsNotARegularFileIsRefused) {
  test::TempDir dir{"arcade-files"};
  ASSERT_TRUE(dir.ok());
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  for (const std::string& path : {dir.file("fifo"), dir.path.string(), std::string("/dev/zero"), dir.file("missing")}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(readFile(path));
  }
}

// An installed game finds its data under its prefix's share/ folder, a build folder's game one level up
// or beside it; a folder without the marker file is passed over.
TEST(Files, DataFolderIsFoundBesideTheExecutable) {
  namespace fs = std::filesystem;
  struct Case {
    const char* exe;
    std::vector<const char*> markers;  // build.json files laid out in the folder
    const char* want;                  // expected data folder, "" when none
  };
  const Case cases[] = {
      {"usr/bin/game", {"usr/share/app/scenes/build.json", "usr/scenes/build.json"}, "usr/share/app/scenes"},
      {"build/game", {"scenes/build.json"}, "scenes"},
      {"build/game", {"build/scenes/build.json"}, "build/scenes"},
      {"usr/bin/game", {"usr/share/other/scenes/build.json", "usr/bin/scenes/x.json"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exe + std::string(" ") + c.want);
    test::TempDir dir{"arcade-data"};
    ASSERT_TRUE(dir.ok());
    fs::create_directories((dir.path / c.exe).parent_path());
    std::ofstream(dir.path / c.exe) << "";
    fs::create_directories(dir.path / "usr/share/app/scenes");  // the installed folder, empty unless marked
    for (const char* m : c.markers) {
      fs::create_directories((dir.path / m).parent_path());
      std::ofstream(dir.path / m) << "{}";
    }
    std::string found = dataDirBeside((dir.path / c.exe).string(), "app", "scenes", "build.json");
    EXPECT_EQ(found, *c.want ? fs::weakly_canonical(dir.path / c.want).string() : "");
  }
}

}  // namespace
}  // namespace arcade
