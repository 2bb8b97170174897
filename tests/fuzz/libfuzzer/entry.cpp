// libFuzzer's entry for one target, chosen when compiled (-DARCADE_FUZZ_TARGET=scene|script|settings|store).
// With ARCADE_FUZZ_SEED_DIR set, the target's seeds are written there first, for libFuzzer to read.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/fuzz/targets.h"

namespace {

const arcade::fuzz::Target& target() {
  for (const auto& t : arcade::fuzz::targets())
    if (std::strcmp(t.name, ARCADE_FUZZ_TARGET) == 0) return t;
  return arcade::fuzz::targets().front();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* dir = std::getenv("ARCADE_FUZZ_SEED_DIR");
  if (!dir || !*dir) return 0;
  std::filesystem::create_directories(dir);
  int n = 0;
  for (const std::string& s : arcade::fuzz::seeds(target().name, ARCADE_SCENE_DIR, ARCADE_TEST_DIR))
    std::ofstream(std::filesystem::path(dir) / ("seed-" + std::to_string(n++)), std::ios::binary) << s;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target().run(data, size);
  return 0;
}
