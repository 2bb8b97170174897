// The game installed like a program: `cmake --install` into a fresh prefix puts the binary, its scenes,
// the desktop entry, the icons and the AppStream metadata in their places, and the installed binary,
// started from another folder with nothing pointing it at its data, plays stage 1 to its goal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppId = "org.coinoparcade.CoinopArcade";

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int run(const std::string& cmd) {
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Width and height from a PNG's header; {0, 0} when it is not one.
std::pair<int, int> pngSize(const fs::path& p) {
  std::string b = slurp(p);
  if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    return int((unsigned char)b[at] << 24 | (unsigned char)b[at + 1] << 16 | (unsigned char)b[at + 2] << 8 |
               (unsigned char)b[at + 3]);
  };
  return {be32(16), be32(20)};
}

// The value of `key` in a desktop entry's main group.
std::string desktopValue(const std::string& entry, const std::string& key) {
  std::istringstream in(entry);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  return "";
}

TEST(Install, InstalledGameFindsItsDataAndPlaysFromAnotherFolder) {
  test::TempDir prefix{"arcade-prefix"}, elsewhere{"arcade-elsewhere"};
  ASSERT_TRUE(prefix.ok() && elsewhere.ok());
  const fs::path root = prefix.path / "usr";
  ASSERT_EQ(run(std::string("'") + ARCADE_CMAKE + "' --install '" + ARCADE_BUILD_DIR + "' --prefix '" +
                root.string() + "' >'" + prefix.file("install.log") + "' 2>&1"),
            0)
      << slurp(prefix.path / "install.log");

  const fs::path share = root / "share";
  const fs::path bin = root / "bin" / "coinop-arcade";
  ASSERT_TRUE(fs::is_regular_file(bin));
  EXPECT_TRUE(fs::is_regular_file(share / "coinop-arcade/scenes/build.json"));
  EXPECT_TRUE(fs::is_regular_file(share / "coinop-arcade/scenes/attract/stage1.txt"));
  EXPECT_NE(slurp(share / "metainfo" / (std::string(kAppId) + ".metainfo.xml")).find(std::string("<launchable type=\"desktop-id\">") + kAppId + ".desktop"),
            std::string::npos);

  // The desktop entry starts the installed binary by name and shows an icon installed at every size.
  std::string entry = slurp(share / "applications" / (std::string(kAppId) + ".desktop"));
  EXPECT_EQ(desktopValue(entry, "Exec"), bin.filename().string());
  ASSERT_EQ(desktopValue(entry, "Icon"), kAppId);
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    std::string dim = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(pngSize(share / "icons/hicolor" / dim / "apps" / (std::string(kAppId) + ".png")), std::make_pair(size, size))
        << dim;
  }

  // Started from another folder with no scene folder given: the stage 1 script reaches the goal and
  // the chain goes on to stage 2, read from the installed scenes.
  const std::string script = std::string(ARCADE_TEST_DIR) + "/stages/fighter/stage1_win.txt";
  const std::string cmd = "cd '" + elsewhere.path.string() + "' && env -u ARCADE_SCENES '" + bin.string() +
                          "' --headless --scene 2 --frames 1500 --input '" + script + "' --prefs prefs.db" +
                          " --config none.ini --dump dump.json 2>err.txt";
  ASSERT_EQ(run(cmd), 0) << slurp(elsewhere.path / "err.txt");
  nlohmann::json dump = nlohmann::json::parse(slurp(elsewhere.path / "dump.json"), nullptr, false);
  ASSERT_TRUE(dump.is_object());
  bool goal = false;
  for (auto& s : dump["sounds"]) goal = goal || (s["object"] == "GoalSound" && s["clip"] == "win");
  EXPECT_TRUE(goal) << "the goal was not reached";
  ASSERT_EQ(dump["scene_loads"].size(), 2u) << dump["scene_loads"].dump();
  EXPECT_EQ(dump["scene_loads"][1]["index"], 3);
}

}  // namespace
}  // namespace arcade
