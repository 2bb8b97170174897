// The shared whole-file reader: files of any size read back byte for byte in one piece; what is not a
// regular file is refused at once, without blocking on it.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
}  // namespace arcade
