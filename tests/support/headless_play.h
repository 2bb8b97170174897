// Playing a scene of the real build list in the headless game from an input script, in a folder of
// its own (fresh preferences unless kept), and reading back the state dump.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace arcade::test {

class HeadlessPlay : public ::testing::Test {
protected:
  struct Outcome {
    int code = -1;
    nlohmann::json dump;
  };

  void SetUp() override {
    char tmpl[] = "/tmp/arcade-play-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // `script` is a path below the tests folder. The preferences stay from the previous play when
  // `keepPrefs` is set.
  Outcome play(int scene, const std::string& script, int frames, bool keepPrefs = false) {
    if (!keepPrefs) std::filesystem::remove(dir / "prefs.db");
    std::string cmd = std::string(ARCADE_BINARY) + " --headless --scene-dir " + ARCADE_SCENE_DIR + " --scene " +
                      std::to_string(scene) + " --frames " + std::to_string(frames) + " --input " +
                      ARCADE_TEST_DIR + "/" + script + " --prefs " + (dir / "prefs.db").string() + " --config " +
                      (dir / "none.ini").string() + " --dump " + (dir / "dump.json").string() + " 2>" +
                      (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dir / "dump.json");
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
  }
  static int played(const nlohmann::json& dump, const std::string& object, const std::string& state) {
    int n = 0;
    for (auto& a : dump["animations"]) n += a["object"] == object && a["state"] == state;
    return n;
  }

  std::filesystem::path dir;
};

}  // namespace arcade::test
